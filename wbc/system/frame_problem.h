#pragma once

#include "core/buffers/sample_types.h"
#include "core/ecs/entity.h"
#include "wbc/system/character_control.h"
#include "wbc/system/rbdyn_components.h"

namespace Tumbra::WbcControl {

/// What the program of one frame reads besides the character's state.
struct FrameInputs {
    ecs::entity character = ecs::null;
    const Bindings* bindings = nullptr;
    const RbdynGraphComponent* graph = nullptr;
    /// The frame's targets: the markers' animated poses and the end
    /// effectors' drive targets; null for none.
    const TmAnimationSample* animation = nullptr;
    double scale = 1.0;       ///< physics units per scene unit
    double tolerance = 1e-6;  ///< of the solver
};

/// The program of the next frame into `control.problem`, at the state
/// `control.q`, `control.v`:
/// - a pose task per "Position" end effector: its marker's body to the
///   effector's drive target (the animation's, else its own), with the
///   gains and weights of its TmEndEffectorComponent;
/// - contacts at the marker's body origin ("Contact Point") or at the four
///   corners of the area ("Contact Area", body frame, scene units), normal
///   against gravity; the normals go into the component;
/// - the centre of mass with `comKp`, `comKd` and `comAccelerationTaskWeight`
///   on every axis (none along gravity with `comIgnoreHeight`), to
///   `comManualTarget` ("Manual") or, "Automatic", to the animation's centre
///   of mass moved across by `balanceTrackRatio` toward the centre of the
///   contacts;
/// - the posture of the animation with `directTrackingTaskKp`, `Kd` and
///   per entry `directTrackingTaskWeight` times the weight of its kind
///   (External, Feet, Controllable); none when the animation lacks a marker;
/// - joint force limits from the markers' `maxAngularForce` (negative:
///   none), `maxIterations` of the description, and the tolerance.
void prepare(const FrameInputs& inputs, CharacterControl& control);

}  // namespace Tumbra::WbcControl
