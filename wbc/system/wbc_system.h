#pragma once

#include <cstdint>

#include "core/ecs/entity.h"

// The whole-body-control backend (solver type 6): every character of the
// solver is one multibody (RBDynSystem's model, with the solver's gravity)
// driven per substep by a quadratic program over joint accelerations and
// contact forces (wbc/control), its tasks from the character's description,
// its end effectors and the animation (wbc/system/frame_problem.h). Lengths
// in physics units of the solver's space. Host thread only.
namespace Tumbra::WBCSystem {

/// For a character: the WbcIsInitialised tag, WbcProblemDescriptionComponent,
/// its quadratic program (tolerance 1e-6) and its per-frame list of
/// programs. Nothing for another entity.
void postConstructor(ecs::entity entity);

/// Tags the character that the end effector belongs to (its
/// TmCharacterComponent) EndEffectorChanged, so that its control problem is
/// built again; nothing when it belongs to no live character.
void eefChanged(ecs::entity endEffector);

/// Rebuilds the control of every enabled character of the solver: from its
/// multibody model (RBDynSystem::reset ran before) and the poses and
/// velocities of its markers in simulation sample 0, with its end effectors
/// bound afresh and its frame records emptied but for frame 0. A character
/// without a model, or whose markers sample 0 lacks (said as a warning),
/// gets no control and is left alone by the other operations.
void reset(ecs::entity solver);

/// Advances every controlled character one frame, timeMultiplier x
/// Scene::getDeltaTime seconds in its own `substeps`, toward the targets of
/// the animation sample at the animation buffer's current index; a character
/// tagged EndEffectorChanged has its end effectors bound afresh first. A
/// problem the program refuses (a value out of range), or a frame after
/// which the state is not finite, leaves the character where it was, said as
/// a warning.
void simulate(ecs::entity solver, std::int32_t frame);

/// Writes every controlled character's markers (body poses in scene units,
/// velocities) into the simulation sample of the frame (negative: 0), which
/// goes back into the buffer there (a gap before it filled with copies) as
/// its current index, and records the character's control for restore.
void fetch(ecs::entity solver, std::int32_t frame);

/// Puts every controlled character back to its record of the frame (below 1
/// counts as 0; beyond the records the last one): the next simulate goes on
/// exactly as it did from there.
void restore(ecs::entity solver, std::int32_t frame);

}  // namespace Tumbra::WBCSystem
