#include "simulation/bullet/joints/joint_core.h"

#include <limits>
#include <stdexcept>

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <fmt/format.h>

#include "simulation/bullet/joints/setting_checks.h"

namespace Tumbra::Joints {

namespace {

static_assert(Joint::kConstraintType < 16, "within btTypedConstraintType's range");

constexpr btScalar kInfinity = std::numeric_limits<btScalar>::infinity();
constexpr btScalar kLargest = std::numeric_limits<btScalar>::max();
constexpr int kMostSolverIterations = 255;

// ERP or else CFM; throws for any other parameter.
bool isErp(int num) {
    if (num == BT_CONSTRAINT_ERP || num == BT_CONSTRAINT_STOP_ERP) return true;
    if (num == BT_CONSTRAINT_CFM || num == BT_CONSTRAINT_STOP_CFM) return false;
    throw std::invalid_argument(fmt::format("no joint parameter {}", num));
}

btRigidBody& bodyOrWorld(btRigidBody* body) {
    return body ? *body : btTypedConstraint::getFixedBody();
}

void checkMassScales(const TmJointMassScales& s) {
    checkSetting("inverseMassA", s.inverseMassA, 0, kLargest);
    checkSetting("inverseInertiaA", s.inverseInertiaA, 0, kLargest);
    checkSetting("inverseMassB", s.inverseMassB, 0, kLargest);
    checkSetting("inverseInertiaB", s.inverseInertiaB, 0, kLargest);
}

void checkJointSettings(const TmJointSettings& s) {
    checkFrame("frameA", s.frameA);
    checkFrame("frameB", s.frameB);
    checkSetting("breakForce", s.breakForce, std::numeric_limits<btScalar>::min(), kInfinity);
    checkSetting("breakTorque", s.breakTorque, std::numeric_limits<btScalar>::min(), kInfinity);
    checkSetting("solverIterations", s.solverIterations, 0, kMostSolverIterations);
    checkMassScales(s.massScales);
}

}  // namespace

Joint::Joint(JointKind kind, btRigidBody* bodyA, btRigidBody& bodyB,
             const TmJointSettings& settings)
    : btTypedConstraint(static_cast<btTypedConstraintType>(kConstraintType), bodyOrWorld(bodyA),
                        bodyB),
      mSettings(settings), mKind(kind) {
    if (bodyA == &bodyB) throw std::invalid_argument("a joint needs two different bodies");
    checkJointSettings(settings);
    mFeedback.m_appliedForceBodyA.setZero();
    mFeedback.m_appliedTorqueBodyA.setZero();
    mFeedback.m_appliedForceBodyB.setZero();
    mFeedback.m_appliedTorqueBodyB.setZero();
    setJointFeedback(&mFeedback);
    enableFeedback(true);
    if (!mSettings.collisionEnabled) ignoreCollisions(true);
    updateSolverState();
}

Joint::~Joint() {
    if (!mSettings.collisionEnabled) ignoreCollisions(false);
}

Joint* Joint::fromConstraint(btTypedConstraint* constraint) {
    if (!constraint || constraint->getConstraintType() != kConstraintType) return nullptr;
    return static_cast<Joint*>(constraint);
}

bool Joint::isAnchoredToWorld() const {
    return &m_rbA == &getFixedBody();
}

void Joint::setDisabled(bool disabled) {
    mSettings.disabled = disabled;
    updateSolverState();
}

void Joint::setBroken(bool broken) {
    mBroken = broken;
    updateSolverState();
}

void Joint::setCollisionEnabled(bool enabled, btCollisionWorld& world) {
    if (enabled == mSettings.collisionEnabled) return;
    mSettings.collisionEnabled = enabled;
    ignoreCollisions(!enabled);
    if (enabled) return;
    // The pair's contact points would otherwise still be solved.
    btBroadphaseProxy* proxyA = m_rbA.getBroadphaseHandle();
    btBroadphaseProxy* proxyB = m_rbB.getBroadphaseHandle();
    if (!proxyA || !proxyB) return;
    btOverlappingPairCache* pairs = world.getPairCache();
    if (btBroadphasePair* pair = pairs->findPair(proxyA, proxyB))
        pairs->cleanOverlappingPair(*pair, world.getDispatcher());
}

void Joint::setMassScales(const TmJointMassScales& scales) {
    checkMassScales(scales);
    mSettings.massScales = scales;
}

btVector3 Joint::appliedForce() const {
    return mFeedback.m_appliedForceBodyB;
}

btVector3 Joint::appliedTorque() const {
    // Feedback torques are about the centre of mass as the step began.
    return mFeedback.m_appliedTorqueBodyB + mAnchorToCentre.cross(mFeedback.m_appliedForceBodyB);
}

bool Joint::breakIfOverloaded() {
    if (mBroken || mSettings.disabled) return false;
    if (appliedForce().length() < mSettings.breakForce &&
        appliedTorque().length() < mSettings.breakTorque)
        return false;
    mBroken = true;
    updateSolverState();
    return true;
}

void Joint::getInfo1(btConstraintInfo1* info) {
    info->nub = 0;
    mPlan.begin(m_rbA, m_rbB, mTimeStep);
    if (m_rbA.getInvMass() > 0 || m_rbB.getInvMass() > 0) {
        const JointPose pose = jointPose(m_rbA, m_rbB, mSettings);
        mAnchorToCentre = pose.centreB - pose.frameB.getOrigin();
        planRows(pose, mPlan);
    }
    info->m_numConstraintRows = mPlan.size();
}

void Joint::getInfo2(btConstraintInfo2* info) {
    mTimeStep = 1 / info->fps;
    HardRowParameters hard = mHard;
    if (mWorldErp) hard.erp = info->erp;
    writeRows(mPlan, *info, m_rbA, m_rbB, mSettings.massScales, hard, mScaledSoftRows);
    mScaledSoftRows = false;
}

void Joint::setParam(int num, btScalar value, int) {
    if (isErp(num)) {
        checkSetting("ERP", value, -kLargest, 1);
        mWorldErp = value < 0;
        mHard.erp = mWorldErp ? HardRowParameters{}.erp : value;
    } else {
        checkSetting("CFM", value, 0, kLargest);
        mHard.cfm = value;
    }
}

btScalar Joint::getParam(int num, int) const {
    if (isErp(num)) return mWorldErp ? -1 : mHard.erp;
    return mHard.cfm;
}

void Joint::ignoreCollisions(bool ignore) {
    if (isAnchoredToWorld()) return;
    m_rbA.setIgnoreCollisionCheck(&m_rbB, ignore);
    m_rbB.setIgnoreCollisionCheck(&m_rbA, ignore);
}

void Joint::updateSolverState() {
    setEnabled(!mSettings.disabled && !mBroken);
    setOverrideNumSolverIterations(mSettings.solverIterations > 0 ? mSettings.solverIterations
                                                                  : -1);
}

}  // namespace Tumbra::Joints
