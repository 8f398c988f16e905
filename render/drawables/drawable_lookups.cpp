#include "render/drawables/drawable_lookups.h"

#include "core/components/color_component.h"
#include "core/components/marker_drawables.h"
#include "core/components/rest_component.h"
#include "core/context/registry.h"

namespace Tumbra::Renderer3D {

bool visibleThisFrame(ecs::entity entity) {
    const auto* drawable = TmRegistry.try_get<TmRenderDrawableComponent>(entity);
    return drawable && drawable->visible;
}

const SolidMeshIndexComponent* visibleMeshes(ecs::entity body) {
    return visibleThisFrame(body) ? TmRegistry.try_get<SolidMeshIndexComponent>(body) : nullptr;
}

Math::Matrix4d solverRest(ecs::entity solver) {
    const auto* rest = TmRegistry.try_get<TmRestComponent>(solver);
    return rest ? rest->matrix : Math::Matrix4d(1.0);
}

TmColor ownColorOf(ecs::entity entity) {
    const auto* color = TmRegistry.try_get<TmColorComponent>(entity);
    return color ? color->value : TmColorComponent{}.value;
}

}  // namespace Tumbra::Renderer3D
