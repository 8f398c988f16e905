#include "archetypes/note/note_physics.h"

#include "core/components/end_effector_component.h"
#include "core/context/emplace_each.h"
#include "simulation/world/post_constructors.h"

namespace Tumbra::NotePhysics {

void postConstructor(ecs::entity note) {
    emplaceEach<TmEndEffectorComponent>(note);
    PhysXSystem::postConstructor(note);
}

}  // namespace Tumbra::NotePhysics
