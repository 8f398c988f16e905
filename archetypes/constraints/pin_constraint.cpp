#include "archetypes/constraints/pin_constraint.h"

#include <algorithm>
#include <optional>

#include "archetypes/common/host_reads.h"
#include "archetypes/common/start_state.h"
#include "archetypes/constraints/constraint_ends.h"
#include "core/components/drawable_changed_component.h"
#include "core/components/drawable_component.h"
#include "core/components/drive_component.h"
#include "core/components/export_component.h"
#include "core/components/export_message_component.h"
#include "core/components/joint_animation.h"
#include "core/components/joint_component.h"
#include "core/components/limit_ui_component.h"
#include "core/components/marker_drawables.h"
#include "core/components/order_component.h"
#include "core/components/pin_joint_component.h"
#include "core/components/scale_component.h"
#include "core/components/selectable_component.h"
#include "core/context/emplace_each.h"
#include "core/host/host_interface.h"
#include "core/math/transform.h"
#include "scene/archetype/common.h"
#include "scene/connections/member_caches.h"
#include "scene/states/tags.h"

namespace Tumbra {

ecs::entity TmPinConstraint::create(const std::string& name) const {
    const ecs::entity pin = TmArchetypeBase::create(name);
    emplaceEach<TmExportComponent, TmExportMessageComponent, TmOrderComponent, TmJointComponent,
                TmDriveComponent, TmSceneComponent, TmPinJointComponent, TmPinJointUIComponent,
                TmRenderDrawableComponent, TmDrawableComponent>(pin);
    TmRegistry.emplace<TmDrawableChangedComponent>(pin, false);
    emplaceEach<TmDriveDrawableComponent, TmLimitUIComponent, TmSelectableComponent,
                TmJointAnimation>(pin);
    TmRegistry.get<TmDriveComponent>(pin).worldspace = true;
    return pin;
}

TmStatus TmPinConstraint::compute(ecs::entity entity, TmProperty* property,
                                  Host::Interface* host) const {
    return StartState::compute(property, [&] {
        if (!Common::isEnabledInUi(entity)) return false;
        if (Constraints::pastStart(*host, entity))
            computeCurrentState(entity);
        else
            computeStartState(entity);
        return true;
    });
}

void TmPinConstraint::computeStartState(ecs::entity pin) {
    const Host::Interface& host = *Host::getInterface();
    (void)Scene::setInitialised(pin);
    TmJointComponent& joint = TmRegistry.get<TmJointComponent>(pin);
    joint.parentFrame = Reads::descaledMatrix(host, pin, "parentFrame");
    joint.childFrame = Reads::descaledMatrix(host, pin, "childFrame");
    Math::preTranslate(joint.childFrame, host.getLinear3(pin, "rotatePivot"));
    Constraints::connectEnds(pin);
    if (joint.parent != ecs::null) TmRegistry.get<TmDriveComponent>(pin).worldspace = false;
    if (const TmScaleComponent* scale = Constraints::scaleOf(joint.parent))
        joint.childFrame = joint.childFrame * scale->matrix;
    TmPinJointUIComponent& ui = TmRegistry.get<TmPinJointUIComponent>(pin);
    ui.userLocation = static_cast<TmUserLocation>(host.getEnum(pin, "userLocation"));
    ui.useScale = host.getBoolean(pin, "useScale");
    computeCurrentState(pin);
}

void TmPinConstraint::computeCurrentState(ecs::entity pin) {
    if (!Common::isEnabledInUi(pin)) return;
    const Host::Interface& host = *Host::getInterface();
    TmPinJointUIComponent& ui = TmRegistry.get<TmPinJointUIComponent>(pin);
    ui.linearStiffness = Reads::scalar(host, pin, "linearStiffness");
    ui.linearDampingRatio = Reads::scalar(host, pin, "linearDampingRatio");
    ui.angularStiffness = Reads::scalar(host, pin, "angularStiffness");
    ui.angularDampingRatio = Reads::scalar(host, pin, "angularDampingRatio");
    ui.linearStiffnessXYZ = Math::Vector3f(host.getScalar3(pin, "linearStiffnessXYZ"));
    ui.angularStiffnessSwing = Reads::scalar(host, pin, "angularStiffnessSwing");
    ui.angularStiffnessTwist = Reads::scalar(host, pin, "angularStiffnessTwist");
    TmDriveComponent& drive = TmRegistry.get<TmDriveComponent>(pin);
    drive.acceleration = host.getEnum(pin, "springType") != 0;
    // A target that is not finite or of scale 0 leaves the last one.
    if (const std::optional<Math::Matrix4d> target =
            Reads::usableMatrix(host, pin, "targetMatrix")) {
        drive.target = Math::descaleMatrix(*target);
        const TmScaleComponent* scale =
            Constraints::scaleOf(TmRegistry.get<TmJointComponent>(pin).parent);
        if (ui.useScale && scale)
            Math::setTranslation(drive.target, Math::transformVector(
                                                   scale->matrix, Math::translation(drive.target)));
    }
    TmRegistry.get<TmJointAnimation>(pin).influence =
        std::clamp(Reads::scalar(host, pin, "influence"), 0.0f, 1.0f);
}

}  // namespace Tumbra
