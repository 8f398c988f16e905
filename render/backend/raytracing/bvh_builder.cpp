#include "render/backend/raytracing/bvh_builder.h"

#include <embree3/rtcore.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

namespace Tumbra::Renderer3D::Raytracing {

namespace {

/// Embree's leaf size limit; the heuristic decides below it.
constexpr unsigned kMaxLeafSize = 4;
/// Embree's own depth limit, far above ours so that it never refuses a tree:
/// the flattening cuts the tree at kMaxBvhDepth.
constexpr unsigned kEmbreeMaxDepth = 64;

/// The device of the process, made on first use, and Embree's last error.
struct Device {
    RTCDevice handle = nullptr;
    std::string error;

    Device() {
        handle = rtcNewDevice(nullptr);
        if (handle == nullptr) throw std::runtime_error("Embree: no device");
        rtcSetDeviceErrorFunction(
            handle,
            [](void* user, RTCError, const char* message) {
                static_cast<Device*>(user)->error = message ? message : "unknown error";
            },
            this);
    }
    ~Device() { rtcReleaseDevice(handle); }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
};

Device& device() {
    // Process-wide: the device holds no scene, and making one is costly.
    static Device instance;
    return instance;
}

/// A node of Embree's tree, in memory of the build's allocator: an inner
/// node has two children, a leaf its primitives. `count` and `height` are
/// filled in after the build.
struct BuildNode {
    BuildNode* children[2] = {nullptr, nullptr};
    const std::uint32_t* primitives = nullptr;
    std::uint32_t count = 0;  ///< primitives below
    int height = 0;           ///< levels below

    bool leaf() const { return children[0] == nullptr; }
};

/// Fills in every node's count and height.
void measure(BuildNode& node) {
    if (node.leaf()) return;
    measure(*node.children[0]);
    measure(*node.children[1]);
    node.count = node.children[0]->count + node.children[1]->count;
    node.height = 1 + std::max(node.children[0]->height, node.children[1]->height);
}

void* createNode(RTCThreadLocalAllocator allocator, unsigned, void*) {
    return new (rtcThreadLocalAlloc(allocator, sizeof(BuildNode), alignof(BuildNode))) BuildNode;
}

void setNodeChildren(void* node, void** children, unsigned count, void*) {
    for (unsigned i = 0; i < count && i < 2; ++i)
        static_cast<BuildNode*>(node)->children[i] = static_cast<BuildNode*>(children[i]);
}

void setNodeBounds(void*, const RTCBounds**, unsigned, void*) {}

void* createLeaf(RTCThreadLocalAllocator allocator, const RTCBuildPrimitive* primitives,
                 std::size_t count, void*) {
    auto* ids = static_cast<std::uint32_t*>(
        rtcThreadLocalAlloc(allocator, count * sizeof(std::uint32_t), alignof(std::uint32_t)));
    for (std::size_t i = 0; i < count; ++i) ids[i] = primitives[i].primID;
    auto* leaf =
        new (rtcThreadLocalAlloc(allocator, sizeof(BuildNode), alignof(BuildNode))) BuildNode;
    leaf->primitives = ids;
    leaf->count = static_cast<std::uint32_t>(count);
    return leaf;
}

bool usable(const Aabb& box) {
    return !box.empty() && std::isfinite(box.min.x) && std::isfinite(box.min.y) &&
           std::isfinite(box.min.z) && std::isfinite(box.max.x) && std::isfinite(box.max.y) &&
           std::isfinite(box.max.z);
}

/// Flattens Embree's tree into a FlatBvh no deeper than kMaxBvhDepth. A
/// subtree that fits in the depth left is kept as Embree built it. One that
/// does not keeps its split while both sides can still fit in balanced form;
/// otherwise its primitives are split again at the median, level by level,
/// which gives leaves of about `leafTarget_` at the depth limit instead of
/// whatever deep subtree the cut would gather into one leaf.
class Flattener {
public:
    Flattener(const std::vector<Aabb>& boxes, std::size_t primitiveCount, FlatBvh& out)
        : boxes_(boxes), out_(out) {
        const std::size_t least =
            (primitiveCount + (std::size_t(1) << kMaxBvhDepth) - 1) >> kMaxBvhDepth;
        leafTarget_ = 2 * std::max<std::size_t>(kMaxLeafSize, least);
    }

    /// Writes `node` into slot `slot` at `depth`; returns its box.
    Aabb flatten(const BuildNode& node, std::uint32_t slot, int depth) {
        const int left = kMaxBvhDepth - depth;
        if (node.leaf() || left == 0) {
            std::vector<std::uint32_t> ids;
            gather(node, ids);
            return leaf(ids, slot);
        }
        const bool fits = node.height <= left;
        const bool sidesFit = node.children[0]->count <= capacity(left - 1) &&
                              node.children[1]->count <= capacity(left - 1);
        if (fits || sidesFit) {
            const std::uint32_t first = pair();
            Aabb box = flatten(*node.children[0], first, depth + 1);
            box.expand(flatten(*node.children[1], first + 1, depth + 1));
            return inner(box, slot, first);
        }
        std::vector<std::uint32_t> ids;
        gather(node, ids);
        return balanced(ids.begin(), ids.end(), slot, depth);
    }

private:
    using Ids = std::vector<std::uint32_t>::iterator;

    /// How many primitives a balanced tree of `levels` levels holds in
    /// leaves of the target size.
    std::size_t capacity(int levels) const { return leafTarget_ << levels; }

    /// The primitives split at the median of their centres along the axis
    /// where the centres spread most, down to small leaves or the depth limit.
    Aabb balanced(Ids begin, Ids end, std::uint32_t slot, int depth) {
        if (std::size_t(end - begin) <= kMaxLeafSize || depth == kMaxBvhDepth)
            return leaf(std::vector<std::uint32_t>(begin, end), slot);
        Aabb centres;
        for (Ids id = begin; id != end; ++id) centres.expand(centre(*id));
        const Math::Vector3f spread = centres.max - centres.min;
        const int axis = spread.x >= spread.y && spread.x >= spread.z ? 0
                         : spread.y >= spread.z                       ? 1
                                                                      : 2;
        const Ids middle = begin + (end - begin) / 2;
        std::nth_element(begin, middle, end, [&](std::uint32_t a, std::uint32_t b) {
            return centre(a)[axis] < centre(b)[axis];
        });
        const std::uint32_t first = pair();
        Aabb box = balanced(begin, middle, first, depth + 1);
        box.expand(balanced(middle, end, first + 1, depth + 1));
        return inner(box, slot, first);
    }

    Math::Vector3f centre(std::uint32_t id) const {
        return 0.5f * (boxes_[id].min + boxes_[id].max);
    }

    /// Appends every primitive below `node`.
    void gather(const BuildNode& node, std::vector<std::uint32_t>& ids) const {
        if (!node.leaf()) {
            gather(*node.children[0], ids);
            gather(*node.children[1], ids);
            return;
        }
        ids.insert(ids.end(), node.primitives, node.primitives + node.count);
    }

    /// Two new slots side by side; the first's index.
    std::uint32_t pair() {
        const auto first = static_cast<std::uint32_t>(out_.nodes.size());
        out_.nodes.resize(out_.nodes.size() + 2);
        return first;
    }

    Aabb leaf(const std::vector<std::uint32_t>& ids, std::uint32_t slot) {
        const auto first = static_cast<std::uint32_t>(out_.order.size());
        Aabb box;
        for (std::uint32_t id : ids) {
            out_.order.push_back(id);
            box.expand(boxes_[id]);
        }
        write(slot, box, first, static_cast<std::uint32_t>(ids.size()));
        return box;
    }

    Aabb inner(const Aabb& box, std::uint32_t slot, std::uint32_t first) {
        write(slot, box, first, 0);
        return box;
    }

    void write(std::uint32_t slot, const Aabb& box, std::uint32_t first, std::uint32_t count) {
        out_.nodes[slot] = {
            {box.min.x, box.min.y, box.min.z}, first, {box.max.x, box.max.y, box.max.z}, count};
    }

    const std::vector<Aabb>& boxes_;
    FlatBvh& out_;
    std::size_t leafTarget_ = kMaxLeafSize;
};

struct BvhDeleter {
    void operator()(RTCBVH bvh) const { rtcReleaseBVH(bvh); }
};

}  // namespace

FlatBvh buildBvh(const std::vector<Aabb>& boxes) {
    std::vector<RTCBuildPrimitive> primitives;
    primitives.reserve(boxes.size());
    for (std::size_t id = 0; id < boxes.size(); ++id) {
        const Aabb& b = boxes[id];
        if (!usable(b)) continue;
        primitives.push_back(
            {b.min.x, b.min.y, b.min.z, 0, b.max.x, b.max.y, b.max.z, static_cast<unsigned>(id)});
    }
    FlatBvh result;
    if (primitives.empty()) return result;

    Device& embree = device();
    const std::unique_ptr<RTCBVHTy, BvhDeleter> bvh(rtcNewBVH(embree.handle));
    RTCBuildArguments arguments = rtcDefaultBuildArguments();
    arguments.buildQuality = RTC_BUILD_QUALITY_MEDIUM;
    arguments.maxBranchingFactor = 2;
    arguments.maxDepth = kEmbreeMaxDepth;
    arguments.minLeafSize = 1;
    arguments.maxLeafSize = kMaxLeafSize;
    arguments.bvh = bvh.get();
    arguments.primitives = primitives.data();
    arguments.primitiveCount = primitives.size();
    arguments.primitiveArrayCapacity = primitives.size();
    arguments.createNode = createNode;
    arguments.setNodeChildren = setNodeChildren;
    arguments.setNodeBounds = setNodeBounds;
    arguments.createLeaf = createLeaf;
    embree.error.clear();
    auto* root = static_cast<BuildNode*>(rtcBuildBVH(&arguments));
    if (root == nullptr)
        throw std::runtime_error("Embree could not build a hierarchy: " + embree.error);
    measure(*root);

    result.order.reserve(primitives.size());
    result.nodes.resize(1);
    Flattener(boxes, primitives.size(), result).flatten(*root, 0, 0);
    return result;
}

}  // namespace Tumbra::Renderer3D::Raytracing
