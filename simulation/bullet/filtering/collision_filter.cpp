#include "simulation/bullet/filtering/collision_filter.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include "simulation/bullet/body.h"
#include "simulation/bullet/filtering/filter_rule.h"
#include "simulation/bullet/shapes/shape_list.h"

namespace Tumbra::Physics {

namespace {

const ShapeRecord* recordOf(const btCollisionShape* shape) {
    return static_cast<const ShapeRecord*>(shape->getUserPointer());
}

bool childShapesCollide(const btCollisionShape* a, const btCollisionShape* b) {
    const ShapeRecord* first = recordOf(a);
    const ShapeRecord* second = recordOf(b);
    return !first || !second || shapesCollide(first->simulationFilter, second->simulationFilter);
}

bool anyShapesCollide(const ShapeList& a, const ShapeList& b) {
    for (std::size_t i = 0; i != a.size(); ++i)
        for (std::size_t j = 0; j != b.size(); ++j)
            if (shapesCollide(a.record(i).simulationFilter, b.record(j).simulationFilter))
                return true;
    return false;
}

bool groupsMatch(const btBroadphaseProxy& a, const btBroadphaseProxy& b) {
    return (a.m_collisionFilterGroup & b.m_collisionFilterMask) != 0 &&
           (b.m_collisionFilterGroup & a.m_collisionFilterMask) != 0;
}

/// The rule for two bodies of ours, read from their Bullet objects; their
/// bodies are looked up only for compounds.
bool oursCollide(const btCollisionObject& a, const btCollisionObject& b) {
    if (a.isStaticOrKinematicObject() && b.isStaticOrKinematicObject()) return false;
    // A body that is no compound is its one shape, which points at its record
    // (ShapeList::add): read there, without the walk through the lists.
    const btCollisionShape* one = a.getCollisionShape();
    const btCollisionShape* two = b.getCollisionShape();
    if (!one->isCompound() && !two->isCompound())
        return shapesCollide(recordOf(one)->simulationFilter, recordOf(two)->simulationFilter);
    return anyShapesCollide(bodyOf(a)->shapes(), bodyOf(b)->shapes());
}

}  // namespace

bool bodiesCollide(const btCollisionObject& a, const btCollisionObject& b) {
    return !bodyOf(a) || !bodyOf(b) || oursCollide(a, b);
}

bool CollisionFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0,
                                              btBroadphaseProxy* proxy1) const {
    const auto* a = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
    if (!bodyOf(*a) || !bodyOf(*b)) return groupsMatch(*proxy0, *proxy1);
    return oursCollide(*a, *b);
}

void installShapePairFilter() {
    // Bullet's own process-wide callbacks: every world of the process filters so.
    gCompoundChildShapePairCallback = &childShapesCollide;
    gCompoundCompoundChildShapePairCallback = &childShapesCollide;
}

}  // namespace Tumbra::Physics
