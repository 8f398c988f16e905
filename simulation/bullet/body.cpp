#include "simulation/bullet/body.h"

#include <utility>

#include "simulation/bullet/conversions.h"
#include "simulation/bullet/joint.h"
#include "simulation/bullet/scene.h"
#include "simulation/bullet/shapes/shape_list.h"
#include "simulation/handles/counted.h"

namespace Tumbra::Physics {

namespace {

std::int32_t& countOf(bool isStatic) {
    LiveCounts& counts = countsForUpdate();
    return isStatic ? counts.staticBodies : counts.dynamicBodies;
}

/// The mass frame in the body's own frame: origin at the centre of mass,
/// axes the principal axes.
btTransform massFrame(const TmMassProperties& mass) {
    return btTransform(toBt(mass.rotation), toBt(mass.centerOfMass));
}

btRigidBody::btRigidBodyConstructionInfo
constructionOf(btCompoundShape& compound, const TmMassProperties& mass, const btTransform& pose) {
    btRigidBody::btRigidBodyConstructionInfo info(mass.mass, nullptr, &compound,
                                                  toBt(mass.inertia));
    info.m_startWorldTransform = pose * massFrame(mass);
    return info;
}

/// The compound given the shapes of the list, their local poses re-based onto
/// the mass frame.
btCompoundShape& filled(btCompoundShape& compound, const ShapeList& shapes,
                        const btTransform& massFrame) {
    const btTransform toMassFrame = massFrame.inverse();
    for (std::size_t i = 0; i != shapes.size(); ++i)
        compound.addChildShape(toMassFrame * shapes.localPose(i), &shapes.shape(i));
    return compound;
}

}  // namespace

Body::Body(ecs::entity entity, std::shared_ptr<const ShapeList> shapes,
           const TmMassProperties& mass, const btTransform& pose)
    : entity_(entity), static_(mass.mass <= 0.0f), shapes_(std::move(shapes)),
      centerOfMass_(massFrame(mass)), compound_(false, static_cast<int>(shapes_->size())),
      rigid_(constructionOf(filled(compound_, *shapes_, centerOfMass_), mass, pose)) {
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
