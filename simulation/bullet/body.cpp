#include "simulation/bullet/body.h"

#include <utility>

#include "simulation/bullet/joint.h"
#include "simulation/bullet/scene.h"
#include "simulation/bullet/shape.h"
#include "simulation/handles/counted.h"

namespace Tumbra::Physics {

namespace {

std::int32_t& countOf(bool isStatic) {
    LiveCounts& counts = countsForUpdate();
    return isStatic ? counts.staticBodies : counts.dynamicBodies;
}

btRigidBody::btRigidBodyConstructionInfo
constructionOf(const Shape& shape, const MassProperties& mass, const btTransform& pose) {
    btRigidBody::btRigidBodyConstructionInfo info(mass.mass, nullptr, &shape.bullet(),
                                                  mass.inertia);
    info.m_startWorldTransform = pose * mass.centerOfMass;
    return info;
}

}  // namespace

Body::Body(ecs::entity entity, std::shared_ptr<const Shape> shape, const MassProperties& mass,
           const btTransform& pose)
    : entity_(entity), static_(mass.mass <= 0.0), shape_(std::move(shape)),
      centerOfMass_(mass.centerOfMass), rigid_(constructionOf(*shape_, mass, pose)) {
    rigid_.setUserIndex(static_cast<int>(ecs::to_integral(entity)));
    rigid_.setUserPointer(this);
    ++countOf(isStatic());
}

Body::~Body() {
    // The joints leave first: removing a joint reads both its bodies.
    while (firstJoint_) firstJoint_->forget(*this);
    if (scene_) scene_->remove(*this);
    --countOf(isStatic());
}

double Body::mass() const {
    const double inverse = rigid_.getInvMass();
    return inverse > 0.0 ? 1.0 / inverse : 0.0;
}

btVector3 Body::massSpaceInertia() const {
    const btVector3& inverse = rigid_.getInvInertiaDiagLocal();
    btVector3 moments;
    for (int axis = 0; axis < 3; ++axis)
        moments[axis] = inverse[axis] > 0.0 ? 1.0 / inverse[axis] : 0.0;
    return moments;
}

btTransform Body::pose() const {
    return rigid_.getCenterOfMassTransform() * centerOfMass_.inverse();
}

const Body* bodyOf(const btCollisionObject& object) {
    const btRigidBody* rigid = btRigidBody::upcast(&object);
    return rigid ? static_cast<const Body*>(rigid->getUserPointer()) : nullptr;
}

}  // namespace Tumbra::Physics
