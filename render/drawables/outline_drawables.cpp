#include "render/drawables/outline_drawables.h"

#include "core/components/drawable_component.h"
#include "core/components/marker_drawables.h"
#include "core/components/mesh_index_components.h"
#include "core/components/rest_component.h"
#include "core/context/context_state.h"
#include "core/context/live_manipulator.h"
#include "core/context/manipulator.h"
#include "core/context/registry.h"
#include "core/context/render_state.h"
#include "render/backend/render_lists.h"
#include "render/drawables/drawable_colors.h"
#include "render/util2d/px.h"
#include "scene/connections/member_caches.h"
#include "scene/selection/selection.h"

namespace Tumbra::Renderer3D {

namespace {

/// Outlined has no name of its own among the display types.
constexpr auto kOutlined = static_cast<TmDisplayType>(9);

const TmDrawableComponent* drawableOf(ecs::entity entity) {
    return TmRegistry.try_get<TmDrawableComponent>(entity);
}

bool selectedFlag(ecs::entity entity) {
    const TmDrawableComponent* drawable = drawableOf(entity);
    return drawable && drawable->flag;
}

TmDisplayType effectiveDisplayType(ecs::entity body, ecs::entity solver) {
    const TmDrawableComponent* own = drawableOf(body);
    const TmDisplayType type = own ? own->displayType : TmDisplayType::kDefault;
    const TmDrawableComponent* inherited = drawableOf(solver);
    return type == TmDisplayType::kDefault && inherited ? inherited->displayType : type;
}

/// Transfer or keyframe on release in Live or Performance mode.
bool liveFlag() {
    const auto& live = TmGlobals->get<TmLiveManipulator>();
    const auto mode = std::int32_t(Scene::getMode());
    return (live.transferOnRelease || live.keyframeOnRelease) &&
           (mode & (std::int32_t(TmMode::kLiveMode) | std::int32_t(TmMode::kPerformanceMode)));
}

}  // namespace

void submitOutline(const TmEntityMap<TmTransformComponent>& output, ecs::entity solver) {
    const bool wireframeStyle = TmGlobals->get<TmRenderStateComponent>().displayStyle ==
                                TmRenderStateComponent::DisplayStyle::kDisplayWireFrame;
    const bool live = liveFlag();
    const ecs::entity hovered = TmGlobals->get<TmManipulator>().hovered;
    const auto* restComponent = TmRegistry.try_get<TmRestComponent>(solver);
    const Math::Matrix4d rest = restComponent ? restComponent->matrix : Math::Matrix4d(1.0);
    const float thick = Util2D::px(2);
    const float thin = Util2D::px(1);
    for (const auto& [body, transform] : output) {
        const auto* meshes = TmRegistry.try_get<SolidMeshIndexComponent>(body);
        const auto* drawable = TmRegistry.try_get<TmRenderDrawableComponent>(body);
        const TmDisplayType type = effectiveDisplayType(body, solver);
        if (!meshes || !drawable || !drawable->visible || type == TmDisplayType::kWire) continue;
        const auto* group = TmRegistry.try_get<TmGroupComponent>(body);
        bool selected = (group && selectedFlag(group->entity)) || selectedFlag(body);
        if (!selected) {
            selected = selectedFlag(solver);
            if (!wireframeStyle && type != kOutlined && !live && !selected) continue;
        }
        RenderItem item;
        item.meshIndex = meshes->solidMeshIndex;
        item.primitiveMode = TmPrimitiveMode::kLines;
        item.modelMatrix = rest * transform.matrix;
        item.color = _computeColor(body, solver).outlineColor;
        item.entity = body;
        const TmSelectionState state = Scene::getSelectionState(body);
        const bool lead = state == TmSelectionState::kLead;
        const bool emphasised = body == hovered || lead || state == TmSelectionState::kActive;
        item.layer = selected ? TmRenderLayer::kFront : TmRenderLayer::kInside;
        item.lineThickness = selected || emphasised ? thick : thin;
        if (lead || body == hovered || wireframeStyle)
            Backend::addOutline(item);
        else
            Backend::addToCombinedOutline(item);
    }
}

}  // namespace Tumbra::Renderer3D
