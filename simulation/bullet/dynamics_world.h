#pragma once

#include <btBulletDynamicsCommon.h>

namespace Tumbra::Physics {

/// Bullet's discrete dynamics world whose islands join only bodies whose
/// bounds overlap (or that a joint or predictive contact links): Bullet's
/// own join every pair its broadphase still keeps, as long as the
/// broadphase's history says, and islands decide when bodies sleep.
class DynamicsWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    /// Takes every object out at once, with its broadphase pairs and their
    /// contacts: as removing each in turn leaves it (Bullet finds each body in
    /// its lists by a linear search, and each pair by a pass over all pairs).
    void removeAllObjects();

protected:
    void calculateSimulationIslands() override;

private:
    /// Bullet's island numbering of the bodies that move, then the unions of
    /// the pairs whose bounds overlap.
    void uniteTouching();
};

}  // namespace Tumbra::Physics
