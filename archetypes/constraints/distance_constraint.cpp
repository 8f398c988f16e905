#include "archetypes/constraints/distance_constraint.h"

#include <algorithm>
#include <cstdint>

#include "archetypes/common/host_reads.h"
#include "archetypes/common/start_state.h"
#include "archetypes/constraints/constraint_ends.h"
#include "core/components/distance_joint_component.h"
#include "core/components/distance_joint_ui_component.h"
#include "core/components/drawable_changed_component.h"
#include "core/components/drawable_component.h"
#include "core/components/export_component.h"
#include "core/components/export_message_component.h"
#include "core/components/joint_component.h"
#include "core/components/marker_drawables.h"
#include "core/components/order_component.h"
#include "core/components/scale_component.h"
#include "core/components/selectable_component.h"
#include "core/context/emplace_each.h"
#include "core/host/host_interface.h"
#include "core/math/transform.h"
#include "core/shared/archetype_component.h"
#include "scene/archetype/common.h"
#include "scene/connections/member_caches.h"
#include "scene/states/tags.h"
#include "simulation/world/post_constructors.h"

namespace Tumbra {

namespace {

/// The marker the integer property names, else the entity connected into it.
ecs::entity markerOf(const Host::Interface& host, ecs::entity constraint, const char* name) {
    const auto named = ecs::entity(static_cast<std::uint32_t>(host.getInteger(constraint, name)));
    return named == TmArchetype::kMarker ? named : Common::getInputConnection(constraint, name);
}

/// The offset through the marker's scale matrix when it is a marker.
Math::Vector3d scaledOffset(ecs::entity marker, const Math::Vector3d& offset) {
    if (marker != TmArchetype::kMarker) return offset;
    return Math::transformVector(TmRegistry.get<TmScaleComponent>(marker).matrix, offset);
}

}  // namespace

ecs::entity TmDistanceConstraint::create(const std::string& name) const {
    const ecs::entity constraint = TmArchetypeBase::create(name);
    emplaceEach<TmExportComponent, TmExportMessageComponent, TmOrderComponent, TmJointComponent,
                TmDistanceJointComponent, TmDistanceJointUIComponent, TmSceneComponent,
                TmRenderDrawableComponent, TmDrawableComponent>(constraint);
    TmRegistry.emplace<TmDrawableChangedComponent>(constraint, false);
    emplaceEach<TmSelectableComponent>(constraint);
    PhysXSystem::distanceConstraintPostConstructor(constraint);
    return constraint;
}

TmStatus TmDistanceConstraint::compute(ecs::entity entity, TmProperty* property,
                                       Host::Interface* host) const {
    return StartState::compute(property, [&] {
        if (Constraints::pastStart(*host, entity))
            computeCurrentState(entity);
        else
            computeStartState(entity);
        return true;
    });
}

void TmDistanceConstraint::computeStartState(ecs::entity constraint) {
    (void)Scene::setInitialised(constraint);
    if (!Common::isEnabledInUi(constraint)) return;
    const Host::Interface& host = *Host::getInterface();
    TmRegistry.replace<TmExportComponent>(constraint, host.getBoolean(constraint, "export"));
    Math::Vector3d parentOffset = Reads::finiteVector(constraint, "parentOffset",
                                                      host.getLinear3(constraint, "parentOffset"));
    Math::Vector3d childOffset =
        Reads::finiteVector(constraint, "childOffset", host.getLinear3(constraint, "childOffset"));
    TmDistanceJointUIComponent& ui = TmRegistry.get<TmDistanceJointUIComponent>(constraint);
    ui.useScale = host.getBoolean(constraint, "useScale");
    ui.useScaleForDistance = host.getBoolean(constraint, "useScaleForDistance");
    TmJointComponent& joint = TmRegistry.get<TmJointComponent>(constraint);
    joint.child = markerOf(host, constraint, "childMarker");
    joint.parent = markerOf(host, constraint, "parentMarker");
    if (ui.useScale) {
        childOffset = scaledOffset(joint.child, childOffset);
        parentOffset = scaledOffset(joint.parent, parentOffset);
    }
    joint.parentFrame = Math::translationMatrix(parentOffset);
    joint.childFrame = Math::translationMatrix(childOffset);
    joint.ignoreMass = host.getBoolean(constraint, "ignoreMass");
    computeCurrentState(constraint);
}

void TmDistanceConstraint::computeCurrentState(ecs::entity constraint) {
    if (!Common::isEnabledInUi(constraint)) return;
    const Host::Interface& host = *Host::getInterface();
    TmDistanceJointComponent& range = TmRegistry.get<TmDistanceJointComponent>(constraint);
    range.method = static_cast<TmDistanceMethod>(host.getEnum(constraint, "method"));
    range.scale = Reads::scalar(host, constraint, "scale");
    if (range.method != TmDistanceMethod::kFromStart) {
        range.minimum = Reads::scalar(host, constraint, "minimum");
        range.maximum = Reads::scalar(host, constraint, "maximum");
        if (range.method == TmDistanceMethod::kCustom)
            range.minimum = std::min(range.minimum, range.maximum);
        range.minimum *= range.scale;
        range.maximum *= range.scale;
    }
    range.tolerance = range.stiffness < 0.0f ? 0.0f : Reads::scalar(host, constraint, "tolerance");
    range.minimum = std::max(range.minimum, 0.0f);
    range.maximum = std::max(range.maximum, 0.0f);
    TmDistanceJointUIComponent& ui = TmRegistry.get<TmDistanceJointUIComponent>(constraint);
    ui.stiffness = Reads::scalar(host, constraint, "stiffness");
    ui.dampingRatio = Reads::scalar(host, constraint, "dampingRatio");
    const TmScaleComponent* scale =
        Constraints::scaleOf(TmRegistry.get<TmJointComponent>(constraint).child);
    if (ui.useScaleForDistance && scale) {
        range.minimum *= static_cast<float>(scale->value.x);
        range.maximum *= static_cast<float>(scale->value.x);
    }
}

}  // namespace Tumbra
