#include "simulation/bullet/ordered_solver.h"

#include <algorithm>
#include <limits>

#include "simulation/bullet/body.h"
#include "simulation/bullet/joint.h"

namespace Tumbra::Physics {

namespace {

constexpr std::size_t kUnlisted = std::numeric_limits<std::size_t>::max();

std::size_t placeOf(const btCollisionObject* object) {
    const Body* body = object ? bodyOf(*object) : nullptr;
    return body ? body->sceneIndex() : kUnlisted;
}

constexpr std::uint64_t kLow = 0xffffffff;

/// The joint's place, an unlisted one (or one beyond 32 bits) as the last.
std::uint64_t placeOf(btTypedConstraint& constraint) {
    const auto* joint = static_cast<const Joint*>(constraint.getUserConstraintPtr());
    return joint ? std::min<std::uint64_t>(joint->sceneIndex(), kLow) : kLow;
}

/// Sorts the pairs by their keys (no two alike) and lays the values out in
/// that order.
template <typename Key, typename Value>
Value** ordered(std::vector<std::pair<Key, Value*>>& keyed, std::vector<Value*>& out) {
    std::sort(keyed.begin(), keyed.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    out.clear();
    for (const auto& [key, value] : keyed) out.push_back(value);
    return out.data();
}

}  // namespace

btScalar OrderedSolver::solveGroup(btCollisionObject** bodies, int numBodies,
                                   btPersistentManifold** manifolds, int numManifolds,
                                   btTypedConstraint** constraints, int numConstraints,
                                   const btContactSolverInfo& info, btIDebugDraw* debugDrawer,
                                   btDispatcher* dispatcher) {
    manifolds_.clear();
    for (int i = 0; i < numManifolds; ++i) {
        const btPersistentManifold& m = *manifolds[i];
        // Without points it gives no rows, and its bodies may lie in two
        // islands (islands join only touching bodies): Bullet would give the
        // other island's body a second share of its forces.
        if (m.getNumContacts() == 0) continue;
        const btManifoldPoint& p = m.getContactPoint(0);
        manifolds_.push_back({{placeOf(m.getBody0()), placeOf(m.getBody1()), p.m_partId0,
                               p.m_index0, p.m_partId1, p.m_index1, i},
                              manifolds[i]});
    }
    // Words sort faster than pairs, and an island's joints are sorted every step.
    constraints_.clear();
    for (int i = 0; i < numConstraints; ++i)
        constraints_.push_back(placeOf(*constraints[i]) << 32 | static_cast<std::uint32_t>(i));
    std::sort(constraints_.begin(), constraints_.end());
    orderedConstraints_.clear();
    for (const ConstraintKey key : constraints_)
        orderedConstraints_.push_back(constraints[key & kLow]);
    btPersistentManifold** om = ordered(manifolds_, orderedManifolds_);
    btTypedConstraint** oc = orderedConstraints_.data();
    return ContactSolver::solveGroup(bodies, numBodies, om, static_cast<int>(manifolds_.size()), oc,
                                     numConstraints, info, debugDrawer, dispatcher);
}

}  // namespace Tumbra::Physics
