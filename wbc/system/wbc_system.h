#pragma once

#include <cstdint>

#include "core/ecs/entity.h"

// The whole-body-control backend. A stand-in: it gives characters their
// records and marks changed end effectors, until the control backend
// replaces it.
namespace Tumbra::WBCSystem {

/// For a character: the WbcIsInitialised tag, WbcProblemDescriptionComponent,
/// its quadratic program (tolerance 1e-6) and its per-frame list of
/// programs. Nothing for another entity.
void postConstructor(ecs::entity entity);

/// Tags the character that the end effector belongs to (its
/// TmCharacterComponent) EndEffectorChanged, so that its control problem is
/// built again; nothing when it belongs to no live character.
void eefChanged(ecs::entity endEffector);

/// A solver's whole-body control step, its start, the result into the
/// frame's simulation sample and the return to a frame: stand-ins that do
/// nothing until the control backend lands.
void reset(ecs::entity solver);
void simulate(ecs::entity solver, std::int32_t frame);
void fetch(ecs::entity solver, std::int32_t frame);
void restore(ecs::entity solver, std::int32_t frame);

}  // namespace Tumbra::WBCSystem
