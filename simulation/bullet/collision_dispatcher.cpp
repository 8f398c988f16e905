#include "simulation/bullet/collision_dispatcher.h"

#include "simulation/tolerances.h"

namespace Tumbra::Physics {

btPersistentManifold* Dispatcher::getNewManifold(const btCollisionObject* body0,
                                                 const btCollisionObject* body1) {
    btPersistentManifold* manifold = btCollisionDispatcher::getNewManifold(body0, body1);
    manifold->setContactBreakingThreshold(kContactBreakingThreshold);
    return manifold;
}

}  // namespace Tumbra::Physics
