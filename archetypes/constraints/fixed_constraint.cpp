#include "archetypes/constraints/fixed_constraint.h"

#include "archetypes/common/start_state.h"
#include "archetypes/constraints/constraint_ends.h"
#include "core/components/drawable_changed_component.h"
#include "core/components/drawable_component.h"
#include "core/components/export_component.h"
#include "core/components/export_message_component.h"
#include "core/components/fixed_joint_component.h"
#include "core/components/fixed_joint_ui_component.h"
#include "core/components/joint_component.h"
#include "core/components/marker_drawables.h"
#include "core/components/order_component.h"
#include "core/components/selectable_component.h"
#include "core/context/emplace_each.h"
#include "scene/archetype/common.h"
#include "scene/connections/member_caches.h"
#include "simulation/world/post_constructors.h"

namespace Tumbra {

ecs::entity TmFixedConstraint::create(const std::string& name) const {
    const ecs::entity constraint = TmArchetypeBase::create(name);
    emplaceEach<TmOrderComponent, TmExportComponent, TmExportMessageComponent, TmJointComponent,
                TmFixedJointComponent, TmFixedJointUIComponent, TmSceneComponent,
                TmRenderDrawableComponent, TmDrawableComponent>(constraint);
    TmRegistry.emplace<TmDrawableChangedComponent>(constraint, false);
    emplaceEach<TmSelectableComponent>(constraint);
    PhysXSystem::fixedConstraintPostConstructor(constraint);
    return constraint;
}

TmStatus TmFixedConstraint::compute(ecs::entity entity, TmProperty* property,
                                    Host::Interface*) const {
    return StartState::compute(property, [&] {
        if (!Common::isEnabledInUi(entity)) return false;
        TmRegistry.get<TmJointComponent>(entity).broken = false;
        // Without its two ends the physics world would build no joint.
        Constraints::connectEnds(entity);
        return true;
    });
}

}  // namespace Tumbra
