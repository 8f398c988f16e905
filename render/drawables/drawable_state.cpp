#include "render/drawables/drawable_state.h"

#include "core/components/drawable_component.h"
#include "core/context/context_state.h"
#include "core/context/live_manipulator.h"
#include "core/context/registry.h"

namespace Tumbra::Renderer3D {

bool selectedFlag(ecs::entity entity) {
    const auto* drawable = TmRegistry.try_get<TmDrawableComponent>(entity);
    return drawable && drawable->flag;
}

TmDisplayType displayTypeOf(ecs::entity entity) {
    const auto* drawable = TmRegistry.try_get<TmDrawableComponent>(entity);
    return drawable ? drawable->displayType : TmDisplayType::kDefault;
}

TmDisplayType effectiveDisplayType(ecs::entity body, ecs::entity solver) {
    const TmDisplayType own = displayTypeOf(body);
    return own == TmDisplayType::kDefault ? displayTypeOf(solver) : own;
}

bool liveFlag() {
    const auto& live = TmGlobals->get<TmLiveManipulator>();
    const auto mode = std::int32_t(Scene::getMode());
    return (live.transferOnRelease || live.keyframeOnRelease) &&
           (mode & (std::int32_t(TmMode::kLiveMode) | std::int32_t(TmMode::kPerformanceMode)));
}

ShadedRule shadedRule(TmDisplayType displayType) {
    if (displayType == TmDisplayType::kWire || displayType == kOutlined) return {false, false};
    switch (displayType) {
    case TmDisplayType::kConstant:
    case TmDisplayType::kMass:
    case TmDisplayType::kFriction:
    case TmDisplayType::kRestitution:
        return {true, false};
    default:
        return {true, true};
    }
}

}  // namespace Tumbra::Renderer3D
