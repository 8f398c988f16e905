#include "simulation/bullet/stepping/step_state.h"

#include <algorithm>
#include <map>
#include <utility>

#include "core/components/joint_component.h"
#include "core/context/registry.h"
#include "simulation/bullet/body.h"
#include "simulation/bullet/joint.h"
#include "simulation/bullet/physics_scene.h"

namespace Tumbra::Physics {

namespace {

using ManifoldKey = std::pair<ecs::entity, ecs::entity>;

ecs::entity entityOf(const btCollisionObject* object) {
    const Body* body = object ? bodyOf(*object) : nullptr;
    return body ? body->entity() : ecs::entity{ecs::null};
}

ManifoldKey keyOf(const btPersistentManifold& manifold) {
    return {entityOf(manifold.getBody0()), entityOf(manifold.getBody1())};
}

FrameState::BodyState stateOf(const btRigidBody& rigid) {
    return {rigid.getWorldTransform(),
            rigid.getInterpolationWorldTransform(),
            rigid.getLinearVelocity(),
            rigid.getAngularVelocity(),
            rigid.getInterpolationLinearVelocity(),
            rigid.getInterpolationAngularVelocity(),
            rigid.getActivationState(),
            rigid.getDeactivationTime(),
            rigid.isKinematicObject()};
}

void setState(btRigidBody& rigid, const FrameState::BodyState& state) {
    rigid.setWorldTransform(state.transform);
    rigid.setInterpolationWorldTransform(state.interpolationTransform);
    rigid.setDeactivationTime(state.deactivationTime);
    if (rigid.isKinematicObject()) {
        const btVector3 zero(0.0, 0.0, 0.0);
        rigid.setLinearVelocity(zero);
        rigid.setAngularVelocity(zero);
        rigid.setInterpolationLinearVelocity(zero);
        rigid.setInterpolationAngularVelocity(zero);
    } else {
        rigid.setLinearVelocity(state.linearVelocity);
        rigid.setAngularVelocity(state.angularVelocity);
        rigid.setInterpolationLinearVelocity(state.interpolationLinearVelocity);
        rigid.setInterpolationAngularVelocity(state.interpolationAngularVelocity);
        // A kinematic body that became dynamic wakes as the switch leaves it.
        rigid.forceActivationState(state.kinematic ? ACTIVE_TAG : state.activationState);
    }
    rigid.updateInertiaTensor();
}

/// Whether the body is where the state left it, but for the rounding of a
/// pose set through its actor frame; else it was moved since, and keeps its
/// own state.
bool inPlace(const btRigidBody& rigid, const FrameState::BodyState& state) {
    constexpr double kTolerance = 1e-9;
    const btTransform& now = rigid.getWorldTransform();
    const btVector3& origin = state.transform.getOrigin();
    if ((now.getOrigin() - origin).length() > kTolerance * (1.0 + origin.length())) return false;
    for (int row = 0; row < 3; ++row)
        if ((now.getBasis()[row] - state.transform.getBasis()[row]).length() > kTolerance)
            return false;
    return true;
}

/// The recorded points of each pair's manifolds, in their order.
std::map<ManifoldKey, std::vector<const FrameState::ManifoldState*>>
byPair(const FrameState& state) {
    std::map<ManifoldKey, std::vector<const FrameState::ManifoldState*>> pairs;
    for (const FrameState::ManifoldState& m : state.manifolds)
        pairs[{m.body0, m.body1}].push_back(&m);
    return pairs;
}

/// Calls `visit` with each joint that an entity holds (glue joints hold
/// none) and its place among that entity's joints.
template <typename Visit>
void forEachEntityJoint(const Scene& scene, Visit&& visit) {
    std::unordered_map<ecs::entity, std::size_t> seen;
    for (Joint* joint : scene.jointList())
        if (joint->entity() != ecs::null && !joint->lostBody())
            visit(*joint, seen[joint->entity()]++);
}

}  // namespace

FrameState capture(Scene& scene) {
    FrameState state;
    for (const Body* body : scene.bodies())
        if (!body->isStatic()) state.bodies.emplace(body->entity(), stateOf(body->rigid()));
    btDispatcher& dispatcher = *scene.world().getDispatcher();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        const auto [body0, body1] = keyOf(manifold);
        FrameState::ManifoldState& kept = state.manifolds.emplace_back();
        kept.body0 = body0;
        kept.body1 = body1;
        for (int p = 0; p < manifold.getNumContacts(); ++p)
            kept.points.push_back(manifold.getContactPoint(p));
    }
    forEachEntityJoint(scene, [&state](Joint& joint, std::size_t) {
        state.brokenJoints[joint.entity()].push_back(joint.constraint().isBroken());
    });
    return state;
}

void applyJointBreaks(Scene& scene, const FrameState& state) {
    forEachEntityJoint(scene, [&state](Joint& joint, std::size_t nth) {
        const auto found = state.brokenJoints.find(joint.entity());
        if (found == state.brokenJoints.end() || nth >= found->second.size()) return;
        const bool broken = found->second[nth];
        if (joint.constraint().isBroken() == broken) return;
        joint.constraint().setBroken(broken);
        if (auto* component = TmRegistry.try_get<TmJointComponent>(joint.entity()))
            component->broken = broken;
    });
}

void apply(Scene& scene, const FrameState& state) {
    applyJointBreaks(scene, state);
    scene.renewBroadphase([&state](Body& body) {
        if (body.isStatic()) return;
        const auto found = state.bodies.find(body.entity());
        if (found != state.bodies.end() && inPlace(body.rigid(), found->second))
            setState(body.rigid(), found->second);
    });
    // The contacts are found now only to take the recorded points; without
    // any, the step finds them as it would have.
    if (std::all_of(state.manifolds.begin(), state.manifolds.end(),
                    [](const FrameState::ManifoldState& m) { return m.points.empty(); }))
        return;
    btDiscreteDynamicsWorld& world = scene.world();
    world.performDiscreteCollisionDetection();

    auto recorded = byPair(state);
    std::map<ManifoldKey, std::size_t> seen;
    btDispatcher& dispatcher = *world.getDispatcher();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        const ManifoldKey key = keyOf(manifold);
        const std::size_t nth = seen[key]++;
        const auto found = recorded.find(key);
        if (found == recorded.end() || nth >= found->second.size()) {
            // New since the state was kept: the step finds its points, as
            // it does in a scene that kept its broadphase.
            manifold.clearManifold();
            continue;
        }
        const std::vector<btManifoldPoint>& points = found->second[nth]->points;
        manifold.setNumContacts(static_cast<int>(points.size()));
        for (std::size_t p = 0; p != points.size(); ++p)
            manifold.getContactPoint(static_cast<int>(p)) = points[p];
    }
}

void FrameHistory::keep(std::uint64_t frame, Scene& scene) {
    if (frames_.size() <= frame) frames_.resize(frame + 1);
    if (frame != restored_ || !frames_[frame])
        frames_[frame] = std::make_shared<const FrameState>(capture(scene));
    resume_ = frames_[frame];
    continuing_ = stepped_ && frame != restored_;
    stepped_ = false;
}

void FrameHistory::resumeAt(std::uint64_t frame) {
    resume_ = frame < frames_.size() ? frames_[frame] : nullptr;
    restored_ = frame;
    stepped_ = continuing_ = false;
}

void FrameHistory::resumeFromScene() {
    resume_.reset();
    restored_ = kNone;
    stepped_ = continuing_ = false;
}

}  // namespace Tumbra::Physics
