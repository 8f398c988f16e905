#include "simulation/queries/raycast.h"

#include <algorithm>
#include <utility>

#include "core/context/registry.h"
#include "simulation/bullet/body.h"
#include "simulation/bullet/conversions.h"
#include "simulation/bullet/physics_scene.h"
#include "simulation/bullet/shapes/shape_list.h"
#include "simulation/handles/slots.h"

namespace Tumbra::PhysXSystem {

namespace {

constexpr double kLongestRay = 1e9;

/// The shape of the body a ray hit: the compound's child when it has several.
const Physics::ShapeRecord& hitRecord(const Physics::Body& body,
                                      const btCollisionWorld::LocalRayResult& result) {
    const Physics::ShapeList& shapes = body.shapes();
    const bool compound = body.rigid().getCollisionShape()->isCompound();
    const int child =
        compound && result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : 0;
    return shapes.record(
        static_cast<std::size_t>(std::clamp<int>(child, 0, static_cast<int>(shapes.size()) - 1)));
}

/// The closest hit of a body that is not static, on a shape rays may hit.
class DynamicRay final : public btCollisionWorld::ClosestRayResultCallback {
public:
    using ClosestRayResultCallback::ClosestRayResultCallback;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const Physics::Body* body = Physics::bodyOf(*object);
        return body && !body->isStatic() && !body->shapes().empty();
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                             bool normalInWorldSpace) override {
        const Physics::Body& body = *Physics::bodyOf(*result.m_collisionObject);
        if (!(hitRecord(body, result).queryFilter.word0 & Physics::kRaycastBit))
            return m_closestHitFraction;
        return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
    }
};

}  // namespace

TmRaycastHit raycast(ecs::entity solver, const Math::Vector3d& origin,
                     const Math::Vector3d& direction, double distance) {
    TmRaycastHit hit;
    const auto* slot = TmRegistry.valid(solver)
                           ? std::as_const(TmRegistry).try_get<Physics::SceneSlot>(solver)
                           : nullptr;
    if (!slot || !*slot) return hit;
    const double length = std::min(distance, kLongestRay);
    const btVector3 from = Physics::toBt(origin);
    const btVector3 to = from + Physics::toBt(direction) * length;
    DynamicRay ray(from, to);
    (*slot)->world().rayTest(from, to, ray);
    if (!ray.hasHit()) return hit;
    const Physics::Body& body = *Physics::bodyOf(*ray.m_collisionObject);
    hit.entity = body.entity();
    hit.position = Physics::toTm(ray.m_hitPointWorld);
    hit.normal = Physics::toTm(ray.m_hitNormalWorld);
    hit.distance = ray.m_closestHitFraction * (to - from).length();
    hit.relativePosition = Physics::toTm(body.pose().inverse() * ray.m_hitPointWorld);
    return hit;
}

}  // namespace Tumbra::PhysXSystem
