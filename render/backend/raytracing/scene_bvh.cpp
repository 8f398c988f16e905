#include "render/backend/raytracing/scene_bvh.h"

#include <cmath>
#include <exception>

#include "core/logging/output_streams.h"
#include "render/backend/backend_state.h"
#include "render/backend/meshes.h"
#include "render/backend/raytracing/bvh_builder.h"
#include "render/backend/raytracing/mesh_bvhs.h"

namespace Tumbra::Renderer3D::Raytracing {

namespace {

SceneBvh& scene() {
    return Backend::backendState().scene;
}

std::array<float, 16> floatsOf(const Math::Matrix4d& m) {
    std::array<float, 16> floats{};
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row)
            floats[std::size_t(column * 4 + row)] = static_cast<float>(m[column][row]);
    return floats;
}

bool finite(const std::array<float, 16>& values) {
    for (float v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

}  // namespace

void prepareScene(const std::vector<RenderItem>& lit, std::uint64_t fingerprint) {
    SceneBvh& made = scene();
    if (made.fingerprint == fingerprint) return;
    std::vector<GpuEntityInstance> instances;
    std::vector<Aabb> boxes;
    for (const RenderItem& item : lit) {
        const std::int32_t root = meshBvhRoot(item.meshIndex);
        const Aabb* bounds = Backend::getMeshBounds(Backend::MeshSpace::kShared, item.meshIndex);
        if (root < 0 || bounds == nullptr) continue;
        GpuEntityInstance instance;
        instance.world = floatsOf(item.modelMatrix);
        instance.inverseWorld = floatsOf(Math::inverse(item.modelMatrix));
        if (!finite(instance.world) || !finite(instance.inverseWorld)) continue;
        instance.rootIndex = root;
        instances.push_back(instance);
        boxes.push_back(transformBounds(*bounds, item.modelMatrix));
    }
    FlatBvh flat;
    try {
        flat = buildBvh(boxes);
    } catch (const std::exception& error) {
        getLoggingErrorStream() << "Raytracing: no scene hierarchy, so no ray-traced shadow: "
                                << error.what() << '\n';
        instances.clear();
    }
    made.nodes = std::move(flat.nodes);
    made.instances.clear();
    for (std::uint32_t i : flat.order) made.instances.push_back(instances[i]);
    made.fingerprint = fingerprint;
}

const std::vector<GpuBvhNode>& GetSceneGpuBvhNodes() {
    return scene().nodes;
}

const std::vector<GpuEntityInstance>& GetGpuEntityInstances() {
    return scene().instances;
}

}  // namespace Tumbra::Renderer3D::Raytracing
