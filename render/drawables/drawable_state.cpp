#include "render/drawables/drawable_state.h"

#include "core/components/drawable_component.h"
#include "core/components/marker_drawables.h"
#include "core/components/rest_component.h"
#include "core/context/context_state.h"
#include "core/context/live_manipulator.h"
#include "core/context/registry.h"

namespace Tumbra::Renderer3D {

bool selectedFlag(ecs::entity entity) {
    const auto* drawable = TmRegistry.try_get<TmDrawableComponent>(entity);
    return drawable && drawable->flag;
}

std::int16_t displayTypeOf(ecs::entity entity) {
    const auto* drawable = TmRegistry.try_get<TmDrawableComponent>(entity);
    return drawable ? static_cast<std::int16_t>(drawable->displayType) : DisplayType::kDefault;
}

std::int16_t effectiveDisplayType(ecs::entity body, ecs::entity solver) {
    const std::int16_t own = displayTypeOf(body);
    return own == DisplayType::kDefault ? displayTypeOf(solver) : own;
}

bool visibleThisFrame(ecs::entity entity) {
    const auto* drawable = TmRegistry.try_get<TmRenderDrawableComponent>(entity);
    return drawable && drawable->visible;
}

Math::Matrix4d restMatrixOf(ecs::entity solver) {
    const auto* rest = TmRegistry.try_get<TmRestComponent>(solver);
    return rest ? rest->matrix : Math::Matrix4d(1.0);
}

bool liveFlag() {
    const auto& live = TmGlobals->get<TmLiveManipulator>();
    const auto mode = std::int32_t(Scene::getMode());
    return (live.transferOnRelease || live.keyframeOnRelease) &&
           (mode & (std::int32_t(TmMode::kLiveMode) | std::int32_t(TmMode::kPerformanceMode)));
}

ShadedRule shadedRule(std::int16_t displayType) {
    switch (static_cast<std::uint16_t>(displayType)) {
    case DisplayType::kWire:
    case DisplayType::kOutlined:
        return {false, false};
    case DisplayType::kConstant:
    case DisplayType::kMass:
    case DisplayType::kFriction:
    case DisplayType::kRestitution:
        return {true, false};
    default:
        return {true, true};
    }
}

}  // namespace Tumbra::Renderer3D
