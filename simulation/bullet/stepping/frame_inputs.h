#pragma once

#include "core/buffers/sample_types.h"
#include "core/ecs/entity.h"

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
/// Every drive record but an end effector's, through updateDrive.
void updateDrives(ecs::entity solver, const TmAnimationSample& sample);
/// Live Mode: masked and frozen bodies kinematic, the others damped by
/// TmLiveManipulator, the angular drives (all drives of pinned markers)
/// off, no gravity.
void updateLiveMode(ecs::entity solver, const TmAnimationSample& sample);

}  // namespace Tumbra::PhysXSystem
