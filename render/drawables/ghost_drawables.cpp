#include "render/drawables/ghost_drawables.h"

#include "core/buffers/sampler.h"
#include "core/components/marker_drawables.h"
#include "core/components/mesh_index_components.h"
#include "core/components/rigid_state_component.h"
#include "core/components/solver_drawable_component.h"
#include "core/context/registry.h"
#include "core/context/render_state.h"
#include "render/backend/render_lists.h"

namespace Tumbra::Renderer3D {

namespace {

constexpr float kFade = 0.8f;

/// Visible, not kinematic, not drawn as wire, with meshes.
const SolidMeshIndexComponent* ghostedMeshes(ecs::entity body) {
    const auto* drawable = TmRegistry.try_get<TmRenderDrawableComponent>(body);
    if (!drawable || !drawable->visible || drawable->displayType == TmDisplayType::kWire)
        return nullptr;
    const auto* state = TmRegistry.try_get<TmRigidStateComponent>(body);
    if (state && state->kinematic) return nullptr;
    return TmRegistry.try_get<SolidMeshIndexComponent>(body);
}

std::vector<RenderItem> ghostItems(const TmOutputSample& sample, const Math::Matrix4d& rest,
                                   const TmColor& color) {
    std::vector<RenderItem> items;
    for (const auto& [body, transform] : sample.transforms) {
        const SolidMeshIndexComponent* meshes = ghostedMeshes(body);
        if (!meshes) continue;
        RenderItem& item = items.emplace_back();
        item.meshIndex = meshes->solidMeshIndex;
        item.primitiveMode = TmPrimitiveMode::kTriangles;
        item.modelMatrix = rest * transform.matrix;
        item.color = color;
        item.layer = TmRenderLayer::kInside;
        item.entity = body;
    }
    return items;
}

}  // namespace

std::vector<GhostFrame> ghostFrames(std::uint64_t current, std::uint64_t sampleCount,
                                    std::int32_t past, std::int32_t future, std::int32_t step) {
    std::vector<GhostFrame> frames;
    if (step < 1) return frames;
    const auto stride = std::uint64_t(step);
    for (std::int32_t k = future; k >= 1; --k) {
        const std::uint64_t frame = current + std::uint64_t(k) * stride;
        if (frame < sampleCount) frames.push_back({frame, false});
    }
    for (std::int32_t k = past; k >= 1; --k) {
        const std::uint64_t back = std::uint64_t(k) * stride;
        if (back <= current) frames.push_back({current - back, true});
    }
    return frames;
}

float ghostBrightness(const GhostFrame& ghost, std::uint64_t current, std::int32_t past,
                      std::int32_t future, std::int32_t step) {
    const double c = double(current);
    const double nearer = ghost.past ? double(ghost.frame) + 1.0 : double(ghost.frame) - 1.0;
    const double far = ghost.past ? c - double(past) * step : c + double(future) * step;
    return float(1.0 - kFade * (nearer - c) / (far - c));
}

void submitGhosting(TmOutputBufferComponent& output, const Math::Matrix4d& rest,
                    ecs::entity solver) {
    if (TmGlobals->get<TmRenderStateComponent>().displayStyle !=
        TmRenderStateComponent::DisplayStyle::kDisplayShaded)
        return;
    const auto* settings = TmRegistry.try_get<TmSolverDrawableComponent>(solver);
    const TmSolverDrawableComponent draws = settings ? *settings : TmSolverDrawableComponent{};
    const std::uint64_t current = output.currentIndex;
    std::vector<std::vector<RenderItem>> lists;
    for (const GhostFrame& ghost : ghostFrames(current, output.size(), draws.drawGhostsPast,
                                               draws.drawGhostsFuture, draws.drawGhostsIncrement)) {
        const TmOutputSample& sample = Sampler::at(output, ghost.frame);
        if (sample.state != TmSampleState::kActive) continue;
        const TmColor& base = ghost.past ? draws.drawGhostsPastColor : draws.drawGhostsFutureColor;
        const float brightness = ghostBrightness(ghost, current, draws.drawGhostsPast,
                                                 draws.drawGhostsFuture, draws.drawGhostsIncrement);
        lists.push_back(ghostItems(sample, rest, base * brightness));
    }
    Backend::addGhostFrames(lists);
}

}  // namespace Tumbra::Renderer3D
