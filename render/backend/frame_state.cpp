#include "render/backend/frame_state.h"

#include <array>
#include <bit>
#include <cstring>
#include <type_traits>

#include "core/context/registry.h"
#include "core/context/render_state.h"
#include "core/options/option_cache.h"
#include "render/backend/backend_state.h"
#include "render/backend/meshes.h"
#include "render/backend/render_lists.h"

namespace Tumbra::Renderer3D::Backend {

namespace {

/// A 64-bit hash of 64-bit words, fed into four lanes in turn so that the
/// multiplications of consecutive words overlap.
class Hash {
public:
    /// A trivially copyable value, its bytes padded with zeros to whole words.
    template <typename T>
    void add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        std::array<std::uint64_t, (sizeof(T) + 7) / 8> w{};
        std::memcpy(w.data(), &value, sizeof(T));
        words(w.data(), w.size());
    }

    void add(const RenderItem& item) {
        constexpr std::size_t kMatrixWords = sizeof(Math::Matrix4d) / 8;
        std::array<std::uint64_t, 3 * kMatrixWords + 9> w{};
        std::memcpy(&w[0], &item.normalMatrix, sizeof(Math::Matrix4d));
        std::memcpy(&w[kMatrixWords], &item.modelMatrix, sizeof(Math::Matrix4d));
        std::memcpy(&w[2 * kMatrixWords], &item.thirdMatrix, sizeof(Math::Matrix4d));
        std::uint64_t* rest = &w[3 * kMatrixWords];
        rest[0] = std::uint64_t(std::uint32_t(item.meshIndex)) |
                  std::uint64_t(item.primitiveMode) << 32 | std::uint64_t(item.primitiveType) << 48;
        rest[1] = item.lit | std::uint64_t(std::bit_cast<std::uint32_t>(item.lineThickness)) << 32;
        std::memcpy(&rest[2], &item.color, sizeof(TmColor));
        rest[4] = std::uint64_t(std::bit_cast<std::uint32_t>(item.flags)) |
                  std::uint64_t(std::uint32_t(item.value)) << 32;
        rest[5] = item.kinematic | std::uint64_t(item.layer) << 32;
        std::memcpy(&rest[6], item.boundsMin.data(), sizeof(item.boundsMin));
        std::memcpy(reinterpret_cast<char*>(&rest[6]) + sizeof(item.boundsMin),
                    item.boundsMax.data(), sizeof(item.boundsMax));
        words(w.data(), w.size());
    }

    void add(const Line& line) {
        for (const std::array<float, 3>& point : line.points) add(point);
        add(line.color);
        add(std::uint64_t(line.layer) | std::uint64_t(std::uint32_t(line.thickness)) << 32);
    }

    template <typename T>
    void addAll(const std::vector<T>& values) {
        add(values.size());
        for (const T& value : values) add(value);
    }

    std::uint64_t value() const {
        std::uint64_t combined = 0xcbf29ce484222325ull;
        for (std::uint64_t lane : lanes_) combined = mix(combined, lane);
        return combined;
    }

private:
    static std::uint64_t mix(std::uint64_t lane, std::uint64_t word) {
        lane = (lane ^ word) * 0x100000001b3ull;
        return lane ^ (lane >> 29);
    }

    void words(const std::uint64_t* w, std::size_t count) {
        auto [a, b, c, d] = lanes_;
        std::size_t i = 0;
        for (; i + 4 <= count; i += 4) {
            a = mix(a, w[i]);
            b = mix(b, w[i + 1]);
            c = mix(c, w[i + 2]);
            d = mix(d, w[i + 3]);
        }
        for (; i < count; ++i) a = mix(a, w[i]);
        lanes_ = {a, b, c, d};
    }

    std::array<std::uint64_t, 4> lanes_{0xcbf29ce484222325ull, 0x84222325cbf29ce4ull,
                                        0x9e3779b97f4a7c15ull, 0xc2b2ae3d27d4eb4full};
};

FrameStates& frameStates() {
    return backendState().frameStates;
}

}  // namespace

std::uint64_t sceneFingerprint() {
    const RenderLists& lists = renderLists();
    Hash hash;
    hash.add(getMeshGeneration());
    hash.addAll(lists.shaded);
    hash.addAll(lists.wireframe);
    hash.addAll(lists.limits);
    hash.addAll(lists.combinedOutline);
    hash.add(lists.ghostFrames.size());
    for (const std::vector<RenderItem>& frame : lists.ghostFrames) hash.addAll(frame);
    for (std::size_t layer = 0; layer < kLayerCount; ++layer) {
        hash.addAll(lists.outlines[layer]);
        hash.addAll(lists.immediateFilled[layer]);
        hash.addAll(lists.immediateFilledTransparent[layer]);
        hash.addAll(lists.lines[layer]);
    }
    return hash.value();
}

void recordFrameState(std::uint64_t scene) {
    FrameState now{TmGlobals->get<TmRenderStateComponent>(), TmGlobals->get<TmOptionCache>(),
                   scene};
    const std::uint32_t viewport = ecs::to_integral(now.state.viewportEntity);
    FrameStates& states = frameStates();
    const auto [recorded, added] = states.byViewport.try_emplace(viewport, now);
    states.dirty = added || !(recorded->second == now);
    if (!added) recorded->second = std::move(now);
}

bool frameStateIsDirty() {
    return frameStates().dirty;
}

}  // namespace Tumbra::Renderer3D::Backend
