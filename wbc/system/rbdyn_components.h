#pragma once

// Stand-ins for the records of the multibody model kept beside the physics
// scene. They hold nothing yet; the multibody model of every character
// replaces them.

namespace Tumbra {

struct RbdynComponent {};
struct RbdynDynamicsComponent {};
struct RbdynComComponent {};
struct RbdynConfigurationComponent {};
/// The character's multibody graph.
struct RbdynGraphComponent {};
/// The character's list of multibody configurations.
struct RbdynConfigurationListComponent {};

}  // namespace Tumbra

/// Tag of a character whose multibody records exist.
struct RbdynIsInitialised {};
