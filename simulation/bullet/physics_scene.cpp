#include "simulation/bullet/physics_scene.h"

#include <algorithm>
#include <utility>

#include "core/components/joint_component.h"
#include "core/context/registry.h"
#include "core/debug/assert.h"
#include "simulation/bullet/body.h"
#include "simulation/bullet/contact_report.h"
#include "simulation/bullet/contacts/combine_modes.h"
#include "simulation/bullet/joint.h"
#include "simulation/bullet/joints/joint_breaking.h"
#include "simulation/tolerances.h"

namespace Tumbra::Physics {

namespace {

constexpr int kMaximumIterations = 255;
/// Deeper penetrations are pushed out apart from the velocities (split
/// impulse): Bullet's -0.04 m in units, so that shallow contacts, soft ones
/// among them, are solved with their own error reduction and mixing.
constexpr double kSplitImpulsePenetration = -0.04 * kToleranceLength;

/// A joint of ours broke: its entity's joint component says so.
void markBroken(Joints::Joint& broken) {
    const auto* joint = static_cast<const Joint*>(broken.getUserConstraintPtr());
    if (!joint || !TmRegistry.valid(joint->entity())) return;
    if (auto* component = TmRegistry.try_get<TmJointComponent>(joint->entity()))
        component->broken = true;
}

}  // namespace

template <typename Object>
void Scene::unlist(std::vector<Object*>& list, std::size_t index) {
    list[index] = list.back();
    list[index]->sceneIndex_ = index;
    list.pop_back();
}

Scene::Scene(ecs::entity solver, const SceneSettings& settings,
             std::shared_ptr<btCollisionConfiguration> configuration)
    : solver_(solver), settings_(settings), configuration_(std::move(configuration)),
      dispatcher_(configuration_.get()), broadphase_(std::make_unique<Broadphase>()),
      world_(&dispatcher_, broadphase_.get(), &constraintSolver_, configuration_.get()) {
    world_.setGravity(btVector3(0.0, 0.0, 0.0));
    btContactSolverInfo& info = world_.getSolverInfo();
    info.m_restitutionVelocityThreshold = settings_.bounceThresholdVelocity;
    info.m_numIterations = static_cast<int>(settings_.positionIterations);
    info.m_splitImpulsePenetrationThreshold = kSplitImpulsePenetration;
    // Each island alone: a batch of islands takes the most iterations any
    // of its joints asks for, and which islands share a batch follows
    // Bullet's numbering of them.
    info.m_minimumSolverBatchSize = 1;
    if (settings_.enableEnhancedFriction)
        info.m_solverMode |= SOLVER_INTERLEAVE_CONTACT_AND_FRICTION_CONSTRAINTS;
    world_.getDispatchInfo().m_enableSatConvex = !settings_.persistentContactManifold;
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(&filter_);
    installShapePairFilter();
    installCombineCallbacks();
    world_.setInternalTickCallback(&beforeStep, this, true);
    world_.setInternalTickCallback(&afterStep, this, false);
}

void Scene::beforeStep(btDynamicsWorld* world, btScalar timeStep) {
    for (Body* body : static_cast<Scene*>(world->getWorldUserInfo())->bodies_)
        if (!body->isStatic() && !body->isKinematic()) body->damp(timeStep);
}

void Scene::afterStep(btDynamicsWorld* world, btScalar timeStep) {
    // Bullet lets a body that a hit woke sleep again at once; it stays awake
    // until it was slow for the wake-up time again. One that moved has as
    // long left.
    for (Body* body : static_cast<Scene*>(world->getWorldUserInfo())->bodies_) {
        if (body->rigid().getActivationState() == WANTS_DEACTIVATION &&
            body->rigid().getDeactivationTime() <= timeStep)
            body->wakeUp();
        body->restartWakeCounterIfMoved();
    }
    Joints::breakOverloadedJoints(*world, &markBroken);
    if (static_cast<Scene*>(world->getWorldUserInfo())->settings_.reportContacts)
        reportContacts(world, timeStep);
}

void Scene::refilter(Body& body) {
    TM_ASSERT(body.scene_ == this, "the body lives in this scene");
    world_.removeRigidBody(&body.rigid_);
    world_.addRigidBody(&body.rigid_);
    history_.broadphaseChanged();
}

void Scene::renewBroadphase(const std::function<void(Body&)>& prepare) {
    world_.removeAllObjects();
    auto fresh = std::make_unique<Broadphase>();
    fresh->getOverlappingPairCache()->setOverlapFilterCallback(&filter_);
    world_.setBroadphase(fresh.get());
    broadphase_ = std::move(fresh);
    addTogether([this, &prepare] {
        for (Body* body : bodies_) {
            prepare(*body);
            world_.addRigidBody(&body->rigid_);
        }
    });
}

void Scene::addTogether(const std::function<void()>& adds) {
    broadphase_->beginBatch();
    adds();
    broadphase_->endBatch();
}

Scene::~Scene() {
    // Removing a joint reads its bodies, which are still here.
    while (!joints_.empty()) remove(*joints_.back());
    while (!bodies_.empty()) remove(*bodies_.back());
}

void Scene::add(Body& body) {
    TM_ASSERT(!body.scene_, "a body lives in one scene at a time");
    world_.addRigidBody(&body.rigid_);
    body.scene_ = this;
    body.sceneIndex_ = bodies_.size();
    bodies_.push_back(&body);
    if (body.isStatic()) ++staticBodies_;
    history_.broadphaseChanged();
}

void Scene::add(Joint& joint) {
    TM_ASSERT(!joint.scene_ && !joint.lostBody_,
              "a joint lives in one scene at a time, and only while it has its bodies");
    TM_ASSERT(std::all_of(joint.actors_.begin(), joint.actors_.end(),
                          [this](const Body* actor) { return !actor || actor->scene_ == this; }),
              "a joint's bodies live in its scene");
    world_.addConstraint(joint.constraint_.get(), false);
    joint.scene_ = this;
    joint.sceneIndex_ = joints_.size();
    joints_.push_back(&joint);
}

void Scene::remove(Body& body) {
    TM_ASSERT(body.scene_ == this, "the body lives in this scene");
    world_.removeRigidBody(&body.rigid_);
    if (body.isStatic()) --staticBodies_;
    unlist(bodies_, body.sceneIndex_);
    body.scene_ = nullptr;
    history_.broadphaseChanged();
}

void Scene::remove(Joint& joint) {
    TM_ASSERT(joint.scene_ == this, "the joint lives in this scene");
    world_.removeConstraint(joint.constraint_.get());
    unlist(joints_, joint.sceneIndex_);
    joint.scene_ = nullptr;
}

std::int32_t Scene::dynamicBodies() const {
    return static_cast<std::int32_t>(bodies_.size()) - staticBodies_;
}

void Scene::requestIterations(std::uint32_t positionIterations) {
    int& iterations = world_.getSolverInfo().m_numIterations;
    const int asked =
        static_cast<int>(std::min<std::uint32_t>(positionIterations, kMaximumIterations));
    iterations = std::max(iterations, asked);
}

}  // namespace Tumbra::Physics
