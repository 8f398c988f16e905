#pragma once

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

}  // namespace Tumbra::WBCSystem
