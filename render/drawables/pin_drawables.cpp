#include "render/drawables/pin_drawables.h"

#include "core/components/joint_component.h"
#include "core/components/solver_component.h"
#include "core/context/registry.h"
#include "core/shared/archetype_component.h"
#include "render/backend/render_lists.h"
#include "render/drawables/drawable_colors.h"
#include "render/drawables/drawable_lookups.h"
#include "render/util2d/px.h"

namespace Tumbra::Renderer3D {

TmArchetype pinArchetypes(ecs::entity solver) {
    const auto* settings = TmRegistry.try_get<TmSolverComponent>(solver);
    const bool wholeBody = settings && settings->type == TmSolverType::kWholeBodyControl;
    return wholeBody ? TmArchetype::kPinConstraint | TmArchetype::kEndEffector
                     : TmArchetype::kPinConstraint;
}

void submitPins(const TmAnimationSample& animation, const TmSimulationSample& simulation,
                const Math::Matrix4d& rest, ecs::entity solver) {
    const TmArchetype kinds = pinArchetypes(solver);
    for (const auto& [pin, drive] : animation.drives) {
        if (!Archetypes::isarchetype(pin, kinds)) continue;
        const auto* joint = TmRegistry.try_get<TmJointComponent>(pin);
        if (!joint || !simulation.transforms.contains(joint->child)) continue;
        const SolidMeshIndexComponent* meshes = visibleMeshes(joint->child);
        if (!meshes) continue;
        Math::Matrix4d base(1.0);
        const auto parent = simulation.transforms.find(joint->parent);
        if (!drive.worldspace && parent != simulation.transforms.end())
            base = parent->second.matrix;
        RenderItem item;
        item.meshIndex = meshes->solidMeshIndex;
        item.modelMatrix = rest * base * drive.target;
        item.color = _computeColor(joint->child, solver).outlineColor;
        item.lineThickness = Util2D::px(1);
        item.layer = TmRenderLayer::kInside;
        item.entity = pin;
        Backend::addOutline(item);
    }
}

}  // namespace Tumbra::Renderer3D
