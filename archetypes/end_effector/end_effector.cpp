#include "archetypes/end_effector/end_effector.h"

#include <cmath>

#include "archetypes/common/host_reads.h"
#include "archetypes/common/start_state.h"
#include "core/components/drawable_changed_component.h"
#include "core/components/drawable_component.h"
#include "core/components/drive_component.h"
#include "core/components/end_effector_component.h"
#include "core/components/export_component.h"
#include "core/components/export_message_component.h"
#include "core/components/joint_component.h"
#include "core/components/marker_drawables.h"
#include "core/components/order_component.h"
#include "core/components/selectable_component.h"
#include "core/context/emplace_each.h"
#include "core/host/host_interface.h"
#include "scene/archetype/common.h"
#include "scene/connections/member_caches.h"
#include "simulation/dispatch/physics_system.h"
#include "simulation/world/post_constructors.h"

namespace Tumbra {

namespace {

/// The type, and the contact corners of a contact area; whether the type
/// changed.
bool readType(const Host::Interface& host, ecs::entity e, TmEndEffectorComponent& eef) {
    const TmEndEffectorComponent::Type previous = eef.type;
    eef.type = static_cast<TmEndEffectorComponent::Type>(host.getEnum(e, "type"));
    if (eef.type == TmEndEffectorComponent::kContactArea) {
        eef.contactSurfacePoint1 = host.getLinear3(e, "contactSurfacePoint1");
        eef.contactSurfacePoint2 = host.getLinear3(e, "contactSurfacePoint2");
        eef.contactSurfacePoint3 = host.getLinear3(e, "contactSurfacePoint3");
        eef.contactSurfacePoint4 = host.getLinear3(e, "contactSurfacePoint4");
    }
    return eef.type != previous;
}

/// The per-axis triples scaled by the stiffnesses, damping ratios and weights.
void readGains(const Host::Interface& host, ecs::entity e, TmEndEffectorComponent& eef) {
    eef.linearStiffnessXYZ = host.getScalar3(e, "linearStiffnessXYZ");
    eef.linearDampingXYZ = host.getScalar3(e, "linearDampingXYZ");
    eef.angularStiffnessXYZ = host.getScalar3(e, "angularStiffnessXYZ");
    eef.angularDampingXYZ = host.getScalar3(e, "angularDampingXYZ");
    eef.linearWeightXYZ = host.getScalar3(e, "linearWeightXYZ");
    eef.angularWeightXYZ = host.getScalar3(e, "angularWeightXYZ");
    const double kL = host.getScalar(e, "linearStiffness");
    const double rL = host.getScalar(e, "linearDampingRatio");
    const double kA = host.getScalar(e, "angularStiffness");
    const double rA = host.getScalar(e, "angularDampingRatio");
    const double wL = host.getScalar(e, "linearWeight");
    const double wA = host.getScalar(e, "angularWeight");
    eef.linearStiffnessXYZ *= kL;
    eef.angularStiffnessXYZ *= kA;
    eef.linearDampingXYZ *= 2.0 * rL * std::sqrt(kL);
    eef.angularDampingXYZ *= 2.0 * rA * std::sqrt(kA);
    eef.linearWeightXYZ *= weightFactor(wL);
    eef.angularWeightXYZ *= weightFactor(wA);
}

}  // namespace

double weightFactor(double weight) {
    return weight > double{0.1f} ? std::pow(10.0, weight - 1.0) - 0.1 : 0.0;
}

ecs::entity TmEndEffector::create(const std::string& name) const {
    const ecs::entity effector = TmArchetypeBase::create(name);
    emplaceEach<TmExportComponent, TmExportMessageComponent, TmOrderComponent, TmJointComponent,
                TmSceneComponent, TmCharacterComponent, TmDriveComponent, TmRenderDrawableComponent,
                TmDrawableComponent>(effector);
    TmRegistry.emplace<TmDrawableChangedComponent>(effector, false);
    emplaceEach<TmDriveDrawableComponent, TmSelectableComponent, TmEndEffectorComponent>(effector);
    PhysXSystem::distanceConstraintPostConstructor(effector);
    PhysicsSystem::characterPostConstructor(effector);
    PhysXSystem::pinConstraintPostConstructor(effector);
    return effector;
}

TmStatus TmEndEffector::compute(ecs::entity entity, TmProperty* property,
                                Host::Interface* host) const {
    return StartState::compute(property, [&] {
        if (!Common::isEnabledInUi(entity)) return false;
        TmRegistry.get<TmDriveComponent>(entity).target =
            Reads::descaledMatrix(*host, entity, "targetMatrix");
        auto& eef = TmRegistry.get<TmEndEffectorComponent>(entity);
        if (readType(*host, entity, eef)) PhysicsSystem::eefChanged(entity);
        readGains(*host, entity, eef);
        return true;
    });
}

}  // namespace Tumbra
