#pragma once

#include "core/ecs/entity.h"
#include "core/shared/enums.h"

// The multibody model of every character, kept beside the physics scene. A
// stand-in: it gives characters their records and nothing more, until the
// multibody model replaces it.
namespace Tumbra::RBDynSystem {

/// For a character: RbdynComponent, RbdynDynamicsComponent,
/// RbdynComComponent, RbdynConfigurationComponent, the RbdynIsInitialised
/// tag, its multibody graph and its list of configurations. Nothing for
/// another entity.
void postConstructor(ecs::entity entity);

/// Rebuilds the models of the solver's enabled characters from their markers
/// and joints. The stand-in keeps the records as they are; kSuccess.
TmStatus reset(ecs::entity solver);

}  // namespace Tumbra::RBDynSystem
