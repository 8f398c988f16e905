#pragma once

#include <cstddef>
#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

#include "simulation/bullet/contacts/contact_solver.h"

namespace Tumbra::Physics {

/// The contact solver, given each island's contacts and joints in the order of
/// the scene's lists (bodies, then the shapes' parts, and joints) rather
/// than Bullet's, which follows the history of the broadphase's pairs: a
/// scene whose broadphase was built anew steps as one that kept its own.
class OrderedSolver final : public ContactSolver {
public:
    btScalar solveGroup(btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds,
                        int numManifolds, btTypedConstraint** constraints, int numConstraints,
                        const btContactSolverInfo& info, btIDebugDraw* debugDrawer,
                        btDispatcher* dispatcher) override;

private:
    /// The two bodies' places, then the parts of the first point, then the
    /// place Bullet gave it (equal keys keep Bullet's order).
    using ManifoldKey = std::tuple<std::size_t, std::size_t, int, int, int, int, int>;
    /// The joint's place (unlisted ones last), then the place Bullet gave
    /// it, in one word that sorts as the pair would.
    using ConstraintKey = std::uint64_t;

    std::vector<std::pair<ManifoldKey, btPersistentManifold*>> manifolds_;
    std::vector<ConstraintKey> constraints_;
    std::vector<btPersistentManifold*> orderedManifolds_;
    std::vector<btTypedConstraint*> orderedConstraints_;
};

}  // namespace Tumbra::Physics
