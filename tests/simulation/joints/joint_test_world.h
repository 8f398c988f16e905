#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "simulation/bullet/joints/joint_core.h"

// A small Bullet world in centimetres for the joint tests: gravity 981 cm/s^2
// down -Y, substeps of 1/96 s, bodies that never sleep and have no damping,
// and the joints' solver or Bullet's stock one.
namespace Tumbra::Joints::Testing {

inline constexpr btScalar kGravity = 981;
inline constexpr btScalar kSubstep = btScalar(1) / 96;

enum class Solver { kJoints, kStock };

inline const char* name(Solver solver) {
    return solver == Solver::kJoints ? "joint solver" : "stock solver";
}

class JointTestWorld {
public:
    explicit JointTestWorld(const btVector3& gravity = btVector3(0, -kGravity, 0),
                            Solver solver = Solver::kJoints);
    ~JointTestWorld();

    /// A box of the given half extents (cm) at its centre of mass `pose`.
    btRigidBody& addBox(btScalar mass, const btVector3& halfExtents, const btTransform& pose);
    /// A solid sphere centred at `centre`.
    btRigidBody& addSphere(btScalar mass, btScalar radius, const btVector3& centre);

    /// Creates a joint and adds it to the world; a null body A is the world.
    template <class JointType, class Settings>
    JointType& addJoint(btRigidBody* bodyA, btRigidBody& bodyB, const Settings& settings) {
        auto joint = std::make_unique<JointType>(bodyA, bodyB, settings);
        JointType& out = *joint;
        mWorld.addConstraint(joint.get(), false);
        mJoints.push_back(std::move(joint));
        return out;
    }

    /// Steps `seconds` in substeps, breaking overloaded joints after each
    /// one and then calling `afterSubstep`.
    void step(btScalar seconds, const std::function<void()>& afterSubstep = {});

    btDiscreteDynamicsWorld& world() { return mWorld; }
    /// The joints reported by the break hook, in order.
    const std::vector<Joint*>& brokenJoints() const { return mBroken; }

private:
    btRigidBody& addBody(btScalar mass, std::unique_ptr<btCollisionShape> shape,
                         const btTransform& pose);

    btDefaultCollisionConfiguration mConfiguration;
    btCollisionDispatcher mDispatcher{&mConfiguration};
    btDbvtBroadphase mBroadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> mSolver;
    btDiscreteDynamicsWorld mWorld;
    std::vector<std::unique_ptr<btCollisionShape>> mShapes;
    std::vector<std::unique_ptr<btRigidBody>> mBodies;
    std::vector<std::unique_ptr<Joint>> mJoints;
    std::vector<Joint*> mBroken;
};

/// A transform from a position and a rotation about an axis.
btTransform pose(const btVector3& position, const btVector3& axis = btVector3(1, 0, 0),
                 btScalar angle = 0);

}  // namespace Tumbra::Joints::Testing
