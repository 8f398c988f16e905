#include "render/drawables/trajectory_drawables.h"

#include "core/components/marker_drawables.h"
#include "core/components/mesh_index_components.h"
#include "core/context/registry.h"
#include "render/backend/render_lists.h"
#include "render/drawables/drawable_colors.h"
#include "render/drawables/drawable_lookups.h"
#include "render/util2d/px.h"
#include "scene/connections/membership.h"
#include "scene/states/entity_state.h"

namespace Tumbra::Renderer3D {

void submitTrajectories(ecs::entity solver) {
    const Math::Matrix4d rest = solverRest(solver);
    for (ecs::entity marker : Scene::findMembers(solver, TmArchetype::kMarker, false)) {
        if (Scene::isRemoved(marker) || !Scene::isEnabled(marker) ||
            !TmRegistry.all_of<TmRenderDrawableComponent>(marker))
            continue;
        const auto* meshes = TmRegistry.try_get<SolidMeshIndexComponent>(marker);
        if (!meshes || meshes->trajectoryMeshIndex < 0) continue;
        RenderItem item;
        item.meshIndex = meshes->trajectoryMeshIndex;
        item.primitiveMode = TmPrimitiveMode::kLineStrip;
        item.modelMatrix = rest;
        item.lineThickness = Util2D::px(2);
        item.color = _computeColor(marker, solver).color;
        item.layer = TmRenderLayer::kInside;
        item.entity = marker;
        Backend::addWireframe(item);
    }
}

}  // namespace Tumbra::Renderer3D
