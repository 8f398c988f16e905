#pragma once

#include <LinearMath/btTransform.h>

#include <array>
#include <vector>

#include "core/buffers/sample_types.h"
#include "core/ecs/entity.h"
#include "core/math/types.h"
#include "simulation/bullet/joints/joint_settings.h"

// What a solver's animation sample sets in its scene before a frame
// (updateStep) or before each substep (updateSubstep). Positions, distances
// and forces are scaled by the solver's sceneScale into physics units.
namespace Tumbra::PhysXSystem {

/// Scene gravity: the solver's, zero in Live Mode.
void updateScene(ecs::entity solver);
/// Each rigid record's kinematic flag, gravity and damping (times the
/// solver's airDensity), and its contacts: soft above 0, hard below, none
/// at 0 (collide on).
void updateRigids(ecs::entity solver, const TmAnimationSample& sample);
/// Distance joints' ranges and springs, joint animations' mass scales.
void updateJoints(ecs::entity solver, const TmAnimationSample& sample);
/// The active fields' forces on their bodies (in Live Mode only with
/// TmLiveManipulator::includeFields).
void updateFields(ecs::entity solver, const TmAnimationSample& sample);
/// Kinematic bodies' targets from the sample's world matrices.
void updateAnimated(ecs::entity solver, const TmAnimationSample& sample);
/// What a drive record sets on its joint, the same in every substep of a
/// frame, so worked out once as the frame begins.
struct FrameDrive {
    ecs::entity marker{ecs::null};
    /// The joint's parent, whose transform in each substep's sample the
    /// target of a worldspace drive is relative to; null for the others.
    ecs::entity parent{ecs::null};
    float scale = 1.0f;  ///< the solver's sceneScale
    bool slerp = false;
    /// Whether any stiffness or damping is above 0: then the target is set.
    bool targeted = false;
    std::array<TmJointDrive, 3> linear;  ///< along X, Y and Z
    TmJointDrive twist;
    TmJointDrive swing;
    Math::Matrix4d parentFrameInverse{1.0};
    /// The target (in physics units) times the joint's child frame.
    Math::Matrix4d targetInChild{1.0};
    /// The whole target when no parent transform is applied.
    btTransform pose = btTransform::getIdentity();
};

/// The frame's drive of one record, its target relative to `parent`'s
/// transform unless that is null.
FrameDrive frameDrive(ecs::entity marker, const TmDriveComponent& drive, ecs::entity parent,
                      float scale);

/// A frame's drives, and which of them their joints hold since an earlier
/// substep: a drive without a parent is the same in every substep, so it
/// stays set while nothing but the steps ran in between.
struct FrameDrives {
    std::vector<FrameDrive> drives;
    std::vector<bool> held;  ///< by drive: set, and its joint touched by nothing since
};

/// The frame's drives of every drive record but an end effector's, none held.
FrameDrives frameDrives(ecs::entity solver, const TmAnimationSample& sample);
/// Sets a frame's drive on the marker's D6 joint (as updateDrive does), its
/// target relative to `parent` when not null; whether the joint took it (it
/// skips a joint that is missing, broken off, kinematic or asleep).
bool applyDrive(const FrameDrive& drive, const Math::Matrix4d* parent);
/// Every frame's drive that is not held through applyDrive, each worldspace
/// one relative to its parent's transform in the substep's sample (none when
/// it lacks one).
void updateDrives(FrameDrives& drives, const TmAnimationSample& sample);
/// Something other than the steps may have changed the joints (an event's
/// handler, Live Mode): every drive is set again before the next substep.
void releaseDrives(FrameDrives& drives);
/// Live Mode: masked and frozen bodies kinematic, the others damped by
/// TmLiveManipulator, the angular drives (all drives of pinned markers)
/// off, no gravity.
void updateLiveMode(ecs::entity solver, const TmAnimationSample& sample);

}  // namespace Tumbra::PhysXSystem
