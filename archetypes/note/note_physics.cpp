#include "archetypes/note/note_physics.h"

namespace Tumbra::NotePhysics {

void postConstructor(ecs::entity) {}

}  // namespace Tumbra::NotePhysics
