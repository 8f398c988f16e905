#include "archetypes/note/note_physics.h"

#include "simulation/world/post_constructors.h"

namespace Tumbra::NotePhysics {

void postConstructor(ecs::entity note) {
    PhysXSystem::postConstructor(note);
}

}  // namespace Tumbra::NotePhysics
