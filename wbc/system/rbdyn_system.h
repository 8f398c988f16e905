#pragma once

#include <cstdint>

#include "core/ecs/entity.h"
#include "core/shared/enums.h"

// The multibody model of every character, kept beside the physics scene
// (wbc/system/character_model.h says how it is built). Lengths in physics
// units of the solver's space. Host thread only.
namespace Tumbra::RBDynSystem {

/// Takes the "PhysicsSystem" logger; nothing else.
void init();

/// For a character: RbdynComponent, RbdynDynamicsComponent,
/// RbdynComComponent, RbdynConfigurationComponent, the RbdynIsInitialised
/// tag, its multibody graph and its list of configurations. Nothing for
/// another entity.
void postConstructor(ecs::entity entity);

/// Rebuilds the model of each enabled character member of the solver from
/// its markers and joints, rooted at its TmRootComponent, and fills each of
/// its markers' TmDofIndicesComponent with the marker's entries of the
/// configuration and velocity vectors. Run after the bodies are built (their
/// masses) and the joint frames set. kSuccess when every model was built;
/// kFailure when one was not: that character keeps no model and its markers
/// no indices, and the reason is logged as a warning.
TmStatus reset(ecs::entity solver);

/// Each character member with a model takes its configuration from the
/// poses and velocities of its markers in the simulation sample of the frame
/// (clamped to the buffer), and its centre of mass: position, velocity, and
/// acceleration from the velocity of the frame before (zero without one).
/// Nothing for an empty buffer; a character whose markers the sample lacks
/// is left out of this frame.
void update(ecs::entity solver, std::int32_t frame);

/// Writes the centre of mass of each character updated at the frame into
/// the `coms` of the frame's simulation sample (clamped to the buffer).
void fetch(ecs::entity solver, std::int32_t frame);

}  // namespace Tumbra::RBDynSystem
