#include <glm/geometric.hpp>

#include "archetypes/solver/post_process/members.h"
#include "archetypes/solver/post_process/post_process.h"
#include "core/components/distance_joint_component.h"
#include "core/components/distance_joint_ui_component.h"
#include "core/components/drive_component.h"
#include "core/components/joint_component.h"
#include "core/components/pin_joint_component.h"
#include "core/components/solver_ui_component.h"
#include "core/context/registry.h"
#include "core/math/transform.h"
#include "scene/transforms/buffer_matrices.h"

namespace Tumbra::PostProcess {
namespace {

/// The joint frame's origin carried by the end's rest matrix (scene units).
Math::Vector3d restAnchor(ecs::entity end, const Math::Matrix4d& frame, ecs::entity solver) {
    return Math::transformPoint(Scene::restMatrix(end, solver), Math::translation(frame));
}

}  // namespace

void PinConstraints(ecs::entity solver) {
    const auto& m = TmRegistry.get<TmSolverUIComponent>(solver);
    for (const ecs::entity pin : members(solver, TmArchetype::kPinConstraint)) {
        const auto& ui = TmRegistry.get<TmPinJointUIComponent>(pin);
        auto& drive = TmRegistry.get<TmDriveComponent>(pin);
        drive.linearStiffness = ui.linearStiffness * m.linearConstraintStiffness;
        drive.linearDamping =
            ui.linearDampingRatio * ui.linearStiffness * m.linearConstraintDamping;
        drive.angularStiffness = ui.angularStiffness * m.angularConstraintStiffness;
        drive.angularDamping =
            ui.angularDampingRatio * ui.angularStiffness * m.angularConstraintDamping;
        drive.linearAmount = ui.linearStiffnessXYZ;
        drive.angularAmountTwist = ui.angularStiffnessTwist;
        drive.angularAmountSwing = ui.angularStiffnessSwing;
    }
}

void DistanceConstraints(ecs::entity solver) {
    const auto& m = TmRegistry.get<TmSolverUIComponent>(solver);
    for (const ecs::entity constraint : liveMembers(solver, TmArchetype::kDistanceConstraint)) {
        const auto& ui = TmRegistry.get<TmDistanceJointUIComponent>(constraint);
        auto& distance = TmRegistry.get<TmDistanceJointComponent>(constraint);
        distance.stiffness = ui.stiffness * m.linearConstraintStiffness;
        distance.damping = ui.dampingRatio * ui.stiffness * m.linearConstraintDamping;
        const auto& joint = TmRegistry.get<TmJointComponent>(constraint);
        if (distance.method != TmDistanceMethod::kFromStart || joint.parent == ecs::null ||
            joint.child == ecs::null)
            continue;
        const Math::Vector3d a = restAnchor(joint.parent, joint.parentFrame, solver);
        const Math::Vector3d b = restAnchor(joint.child, joint.childFrame, solver);
        const float length = static_cast<float>(glm::distance(a, b)) * distance.scale;
        distance.minimum = length;
        distance.maximum = length;
    }
}

}  // namespace Tumbra::PostProcess
