#pragma once

#include <btBulletDynamicsCommon.h>

namespace Tumbra::Physics {

/// The tick callback of a scene whose solver draws contacts: after every
/// internal step of the world, each contact point of the step whose impulse
/// is at least 1e-8 is appended as one TmContactPointInfo to the contact
/// lists of both bodies' entities (entities without a list record nothing).
/// Flags: 1 (a contact), + 8 when one side is static or kinematic, + 16 when
/// both belong to one character.
void reportContacts(btDynamicsWorld* world, btScalar timeStep);

}  // namespace Tumbra::Physics
