#include "wbc/system/frame_problem.h"

#include <algorithm>

#include "core/buffers/sampler.h"
#include "core/components/character_description_component.h"
#include "core/components/drive_component.h"
#include "core/components/end_effector_component.h"
#include "core/context/registry.h"
#include "wbc/multibody/centre_of_mass.h"
#include "wbc/multibody/kinematics.h"
#include "wbc/system/eigen_conversions.h"
#include "wbc/system/sample_configuration.h"

namespace Tumbra::WbcControl {

namespace {

using EigenConversions::toEigen;

/// Out of the ground: against gravity; the y axis without gravity.
Eigen::Vector3d upOf(const Multibody::Model& model) {
    const Eigen::Vector3d g = model.gravity();
    return g.norm() > 0.0 ? Eigen::Vector3d(-g.normalized()) : Eigen::Vector3d::UnitY();
}

Control::Gains gains(const Math::Vector3d& stiffness, const Math::Vector3d& damping,
                     const Math::Vector3d& weight) {
    return {toEigen(stiffness), toEigen(damping), toEigen(weight)};
}

Math::Matrix4d targetOf(const Binding& binding, const TmAnimationSample* animation) {
    if (animation)
        if (const auto found = animation->drives.find(binding.effector);
            found != animation->drives.end())
            return found->second.target;
    return TmRegistry.get<TmDriveComponent>(binding.effector).target;
}

void addPoses(const FrameInputs& in, Control::ControlProblem& problem) {
    problem.poses.clear();
    for (const Binding& binding : in.bindings->poses) {
        const auto& eef = TmRegistry.get<TmEndEffectorComponent>(binding.effector);
        const Eigen::Isometry3d body =
            EigenConversions::poseOf(targetOf(binding, in.animation), in.scale);
        Control::PoseTask task;
        task.link = binding.link;
        task.point = binding.bodyInLink.translation();
        task.targetPosition = body.translation();
        task.targetRotation =
            Eigen::Quaterniond(body.linear() * binding.bodyInLink.linear().transpose());
        task.linear = gains(eef.linearStiffnessXYZ, eef.linearDampingXYZ, eef.linearWeightXYZ);
        task.angular = gains(eef.angularStiffnessXYZ, eef.angularDampingXYZ, eef.angularWeightXYZ);
        problem.poses.push_back(task);
    }
}

void addContacts(const FrameInputs& in, const Eigen::Vector3d& up,
                 Control::ControlProblem& problem) {
    problem.contacts.clear();
    for (const Binding& binding : in.bindings->contacts) {
        auto& eef = TmRegistry.get<TmEndEffectorComponent>(binding.effector);
        Math::Vector3d* normals[] = {&eef.contactSurfaceNormal1, &eef.contactSurfaceNormal2,
                                     &eef.contactSurfaceNormal3, &eef.contactSurfaceNormal4};
        const Math::Vector3d corners[] = {eef.contactSurfacePoint1, eef.contactSurfacePoint2,
                                          eef.contactSurfacePoint3, eef.contactSurfacePoint4};
        const int points = eef.type == TmEndEffectorComponent::kContactArea ? 4 : 1;
        for (int i = 0; i < points; ++i) {
            const Eigen::Vector3d corner = points == 1
                                               ? Eigen::Vector3d::Zero()
                                               : Eigen::Vector3d(in.scale * toEigen(corners[i]));
            Control::ContactPoint contact;
            contact.link = binding.link;
            contact.point = binding.bodyInLink * corner;
            contact.normal = up;
            problem.contacts.push_back(contact);
            *normals[i] = EigenConversions::toMath(up);
        }
    }
}

/// The mean of the contact points where they are now; `fallback` without any.
Eigen::Vector3d supportCentre(const Multibody::Data& data,
                              const std::vector<Control::ContactPoint>& contacts,
                              const Eigen::Vector3d& fallback) {
    if (contacts.empty()) return fallback;
    Eigen::Vector3d sum = Eigen::Vector3d::Zero();
    for (const Control::ContactPoint& c : contacts)
        sum += Multibody::pointPosition(data, c.link, c.point);
    return sum / static_cast<double>(contacts.size());
}

void setCom(const TmCharacterDescriptionComponent& d, double scale, const Eigen::Vector3d& up,
            const Eigen::Vector3d& animated, const Eigen::Vector3d& support,
            Control::ComTask& com) {
    com.gains = gains(d.comKp, d.comKd, Math::Vector3d(d.comAccelerationTaskWeight));
    if (d.comIgnoreHeight) {
        Eigen::Index axis = 0;
        up.cwiseAbs().maxCoeff(&axis);
        com.gains.weight[axis] = 0.0;
    }
    com.targetVelocity.setZero();
    if (d.comTargetType == TmComTargetType::kManual) {
        com.targetPosition = scale * toEigen(d.comManualTarget);
        return;
    }
    const Eigen::Vector3d across = (support - animated) - up * up.dot(support - animated);
    com.targetPosition = animated + d.balanceTrackRatio * across;
}

void setPosture(const TmCharacterDescriptionComponent& d, const Bindings& bindings,
                Control::PostureTask& posture) {
    posture.stiffness = d.directTrackingTaskKp;
    posture.damping = d.directTrackingTaskKd;
    posture.velocity.resize(0);
    posture.weight.resize(static_cast<Eigen::Index>(bindings.posture.size()));
    for (std::size_t k = 0; k < bindings.posture.size(); ++k) {
        const double kind =
            bindings.posture[k] == PostureWeight::kExternal ? d.directTrackingTaskWeightExternal
            : bindings.posture[k] == PostureWeight::kFeet   ? d.directTrackingTaskWeightFeet
                                                          : d.directTrackingTaskWeightControllable;
        posture.weight[static_cast<Eigen::Index>(k)] = d.directTrackingTaskWeight * kind;
    }
}

void setLimits(const RbdynGraphComponent& graph, const Multibody::Model& model,
               Control::ControlSettings& settings) {
    settings.torqueLimit.resize(model.velocityCount());
    for (int link = 0; link < model.linkCount(); ++link) {
        const auto* drive =
            TmRegistry.try_get<TmDriveComponent>(graph.markers[static_cast<std::size_t>(link)]);
        const double limit = drive ? drive->maxAngularForce : -1.0;
        const Multibody::Model::Link& l = model.link(link);
        settings.torqueLimit.segment(l.velocityIndex, l.velocities)
            .setConstant(limit < 0.0 ? -1.0 : limit);
    }
}

}  // namespace

void prepare(const FrameInputs& in, CharacterControl& control) {
    const auto& d = TmRegistry.get<TmCharacterDescriptionComponent>(in.character);
    Control::ControlProblem& problem = control.problem;
    const Eigen::Vector3d up = upOf(control.model);
    addPoses(in, problem);
    addContacts(in, up, problem);

    Multibody::Data& data = control.scratch;
    Multibody::forwardKinematics(control.model, control.q, data);
    const Eigen::Vector3d now = Multibody::centreOfMass(data);
    const Eigen::Vector3d support = supportCentre(data, problem.contacts, now);
    Eigen::VectorXd velocity;
    const bool animated =
        in.animation && SampleConfiguration::read(control.model, *in.graph, *in.animation, in.scale,
                                                  problem.posture.configuration, velocity);
    if (animated) {
        Multibody::forwardKinematics(control.model, problem.posture.configuration, data);
        setPosture(d, *in.bindings, problem.posture);
    } else {
        problem.posture.configuration.resize(0);
    }
    setCom(d, in.scale, up, animated ? Multibody::centreOfMass(data) : now, support, problem.com);

    setLimits(*in.graph, control.model, problem.settings);
    problem.settings.maxIterations = std::max(d.maxIterations, 0);
    problem.settings.tolerance = in.tolerance;
}

}  // namespace Tumbra::WbcControl
