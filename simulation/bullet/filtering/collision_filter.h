#pragma once

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

class btCollisionObject;

namespace Tumbra::Physics {

/// Whether two bodies may collide: never when neither moves freely (static
/// or kinematic on both sides), else when some pair of their shapes passes
/// the filter rule (filter_rule.h). Objects that are not bodies of ours keep
/// Bullet's group and mask test.
bool bodiesCollide(const btCollisionObject& a, const btCollisionObject& b);

/// The body-pair filter every scene installs on its pair cache.
class CollisionFilter final : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0,
                                 btBroadphaseProxy* proxy1) const override;
};

/// Makes Bullet consult the filter rule for each pair of child shapes of
/// compound bodies (its compound child-pair callbacks, process-wide); shapes
/// without a record of ours always pass. Idempotent.
void installShapePairFilter();

}  // namespace Tumbra::Physics
