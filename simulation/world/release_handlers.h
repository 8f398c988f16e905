#pragma once

// The handlers that release a slot's object when the slot component is
// destroyed, each leaving the slot empty, and the one that stops a note's
// joint when the note is tagged for destruction.
namespace Tumbra::PhysXSystem {

/// Connects the handlers in their fixed order (the shape list, the
/// convex-mesh list and the triangle mesh first, then the note's handler on
/// the construction and update of TmDestroyComponent, then the scene,
/// aggregate, bodies, joints, material, shape and convex mesh); connecting
/// again leaves one connection each.
void connectReleaseHandlers();

/// Disconnects them, but the note's handler.
void disconnectReleaseHandlers();

}  // namespace Tumbra::PhysXSystem
