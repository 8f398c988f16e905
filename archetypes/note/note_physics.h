#pragma once

#include "core/ecs/entity.h"

// The seam between the note archetype and the layers that give notes their
// physics and control records.
namespace Tumbra::NotePhysics {

/// The last step of a note's creation: the end-effector record of the
/// whole-body control (Tumbra::TmEndEffectorComponent, defaults), then the
/// physics world's empty joint slot (Tumbra::PhysXSystem::postConstructor).
void postConstructor(ecs::entity note);

}  // namespace Tumbra::NotePhysics
