#include "joint_test_world.h"

#include <cmath>

#include "simulation/bullet/joints/joint_breaking.h"
#include "simulation/bullet/joints/joint_solver.h"

namespace Tumbra::Joints::Testing {

namespace {

std::unique_ptr<btSequentialImpulseConstraintSolver> makeSolver(Solver solver) {
    if (solver == Solver::kStock) return std::make_unique<btSequentialImpulseConstraintSolver>();
    return std::make_unique<JointSolver>();
}

}  // namespace

JointTestWorld::JointTestWorld(const btVector3& gravity, Solver solver)
    : mSolver(makeSolver(solver)),
      mWorld(&mDispatcher, &mBroadphase, mSolver.get(), &mConfiguration) {
    mWorld.setGravity(gravity);
}

JointTestWorld::~JointTestWorld() {
    for (auto& joint : mJoints) mWorld.removeConstraint(joint.get());
    mJoints.clear();
    for (auto& body : mBodies) mWorld.removeRigidBody(body.get());
}

btRigidBody& JointTestWorld::addBox(btScalar mass, const btVector3& halfExtents,
                                    const btTransform& pose) {
    return addBody(mass, std::make_unique<btBoxShape>(halfExtents), pose);
}

btRigidBody& JointTestWorld::addSphere(btScalar mass, btScalar radius, const btVector3& centre) {
    return addBody(mass, std::make_unique<btSphereShape>(radius), pose(centre));
}

btRigidBody& JointTestWorld::addBody(btScalar mass, std::unique_ptr<btCollisionShape> shape,
                                     const btTransform& pose) {
    btVector3 inertia(0, 0, 0);
    if (mass > 0) shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape.get(), inertia);
    info.m_startWorldTransform = pose;
    auto body = std::make_unique<btRigidBody>(info);
    body->setActivationState(DISABLE_DEACTIVATION);
    mWorld.addRigidBody(body.get());
    mShapes.push_back(std::move(shape));
    mBodies.push_back(std::move(body));
    return *mBodies.back();
}

void JointTestWorld::step(btScalar seconds, const std::function<void()>& afterSubstep) {
    const int substeps = static_cast<int>(std::lround(seconds / kSubstep));
    for (int i = 0; i < substeps; ++i) {
        mWorld.stepSimulation(kSubstep, 0, kSubstep);
        breakOverloadedJoints(mWorld, [this](Joint& joint) { mBroken.push_back(&joint); });
        if (afterSubstep) afterSubstep();
    }
}

btTransform pose(const btVector3& position, const btVector3& axis, btScalar angle) {
    return btTransform(btQuaternion(axis, angle), position);
}

}  // namespace Tumbra::Joints::Testing
