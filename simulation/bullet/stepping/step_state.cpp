#include "simulation/bullet/stepping/step_state.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <map>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "core/components/joint_component.h"
#include "core/context/registry.h"
#include "simulation/bullet/body.h"
#include "simulation/bullet/joint.h"
#include "simulation/bullet/physics_scene.h"
#include "simulation/bullet/stepping/scaled_pose.h"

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

/// Whether an entity holds the joint (glue joints are held by none).
bool entityJoint(const Joint& joint) {
    return joint.entity() != ecs::null && !joint.lostBody();
}

using Transform = FrameState::Transform;
using Motion = FrameState::Motion;
using Velocity = std::array<btScalar, 6>;
constexpr std::uint32_t kNone = FrameState::BodyState::kNone;
constexpr std::size_t kLinear = 12;   ///< in a motion
constexpr std::size_t kAngular = 15;  ///< in a motion

Transform valuesOf(const btTransform& transform) {
    Transform values;
    auto out = values.begin();
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) *out++ = transform.getBasis()[row][column];
    for (int axis = 0; axis < 3; ++axis) *out++ = transform.getOrigin()[axis];
    return values;
}

Velocity velocityOf(const btVector3& linear, const btVector3& angular) {
    return {linear.x(), linear.y(), linear.z(), angular.x(), angular.y(), angular.z()};
}

Motion motionOf(const Transform& transform, const Velocity& velocity) {
    Motion motion;
    std::copy(velocity.begin(), velocity.end(),
              std::copy(transform.begin(), transform.end(), motion.begin()));
    return motion;
}

btTransform transformOf(const btScalar* v) {
    return btTransform(btMatrix3x3(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]),
                       btVector3(v[9], v[10], v[11]));
}

btVector3 vectorOf(const btScalar* v) {
    return {v[0], v[1], v[2]};
}

/// Bit for bit: -0 and +0 differ, a NaN equals itself.
template <typename T>
bool sameBytes(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

template <typename T>
bool sameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

std::uint64_t fingerprintOf(const Transform& transform) {
    std::uint64_t hash = 0x9e3779b97f4a7c15;
    for (const btScalar value : transform) {
        hash ^= std::bit_cast<std::uint64_t>(value);
        hash *= 0xff51afd7ed558ccd;
        hash ^= hash >> 33;
    }
    return hash;
}

/// Whether a restore gives the body its transform back bit for bit: it sets
/// the actor pose the sample holds for the body's entity (scene units).
bool restoredExactly(const Body& body, const Transform& transform, const SampledPoses& sampled) {
    const auto found = sampled.transforms.find(body.entity());
    if (found == sampled.transforms.end()) return false;
    const btTransform pose = scaledPose(found->second.matrix, sampled.sceneScale);
    return sameBytes(valuesOf(pose * body.centerOfMass()), transform);
}

/// The body's state; its transform and interpolation kept apart as
/// FrameState::BodyState says.
FrameState::BodyState stateOf(const Body& body, const SampledPoses* sampled,
                              FrameState::Bodies& bodies) {
    const btRigidBody& rigid = body.rigid();
    const Transform transform = valuesOf(rigid.getWorldTransform());
    FrameState::BodyState state;
    state.velocity = velocityOf(rigid.getLinearVelocity(), rigid.getAngularVelocity());
    state.deactivationTime = rigid.getDeactivationTime();
    state.fingerprint = fingerprintOf(transform);
    state.entity = body.entity();
    state.transform = kNone;
    state.interpolation = kNone;
    state.activationState = static_cast<std::int16_t>(rigid.getActivationState());
    state.kinematic = rigid.isKinematicObject() ? 1 : 0;
    if (!sampled || !restoredExactly(body, transform, *sampled)) {
        state.transform = static_cast<std::uint32_t>(bodies.transforms.size());
        bodies.transforms.push_back(transform);
    }
    const Motion interpolation = motionOf(valuesOf(rigid.getInterpolationWorldTransform()),
                                          velocityOf(rigid.getInterpolationLinearVelocity(),
                                                     rigid.getInterpolationAngularVelocity()));
    if (!sameBytes(interpolation, motionOf(transform, state.velocity))) {
        state.interpolation = static_cast<std::uint32_t>(bodies.interpolations.size());
        bodies.interpolations.push_back(interpolation);
    }
    return state;
}

/// The body's recorded transform; the one it has when the state keeps only
/// its fingerprint (the body is in place).
Transform recordedTransform(const btRigidBody& rigid, const FrameState::BodyState& state,
                            const FrameState::Bodies& bodies) {
    return state.transform == kNone ? valuesOf(rigid.getWorldTransform())
                                    : bodies.transforms[state.transform];
}

/// The body's sleeping timer and state as recorded.
void setSleep(btRigidBody& rigid, const FrameState::BodyState& state) {
    rigid.setDeactivationTime(state.deactivationTime);
    // A kinematic body that became dynamic wakes as the switch leaves it.
    if (!rigid.isKinematicObject())
        rigid.forceActivationState(state.kinematic ? ACTIVE_TAG : state.activationState);
}

/// The body's recorded state; but for its velocities and sleep when it was
/// `given` input since, which it keeps.
void setState(btRigidBody& rigid, const FrameState::BodyState& state,
              const FrameState::Bodies& bodies, bool given) {
    const Motion own = motionOf(recordedTransform(rigid, state, bodies), state.velocity);
    const Motion& interpolation =
        state.interpolation == kNone ? own : bodies.interpolations[state.interpolation];
    rigid.setWorldTransform(transformOf(own.data()));
    rigid.setInterpolationWorldTransform(transformOf(interpolation.data()));
    if (!given) setSleep(rigid, state);
    if (rigid.isKinematicObject()) {
        const btVector3 zero(0.0, 0.0, 0.0);
        rigid.setLinearVelocity(zero);
        rigid.setAngularVelocity(zero);
        rigid.setInterpolationLinearVelocity(zero);
        rigid.setInterpolationAngularVelocity(zero);
    } else {
        if (!given) {
            rigid.setLinearVelocity(vectorOf(&own[kLinear]));
            rigid.setAngularVelocity(vectorOf(&own[kAngular]));
        }
        rigid.setInterpolationLinearVelocity(vectorOf(&interpolation[kLinear]));
        rigid.setInterpolationAngularVelocity(vectorOf(&interpolation[kAngular]));
    }
    rigid.updateInertiaTensor();
}

/// Whether the dynamic body was given input since the state set its motion:
/// its velocities or sleep differ (a force wakes it; the forces it gathered
/// are its own either way).
bool givenInput(const btRigidBody& rigid, const FrameState::BodyState& state) {
    if (state.kinematic || rigid.isKinematicObject()) return false;
    return !sameBytes(velocityOf(rigid.getLinearVelocity(), rigid.getAngularVelocity()),
                      state.velocity) ||
           !sameBytes(rigid.getDeactivationTime(), state.deactivationTime) ||
           rigid.getActivationState() != state.activationState;
}

/// Whether the body is where the state left it, but for the rounding of a
/// pose set through its actor frame (exactly, when the state keeps only the
/// fingerprint); else it was moved since, and keeps its own state.
bool inPlace(const btRigidBody& rigid, const FrameState::BodyState& state,
             const FrameState::Bodies& bodies) {
    if (state.transform == kNone)
        return fingerprintOf(valuesOf(rigid.getWorldTransform())) == state.fingerprint;
    constexpr double kTolerance = 1e-9;
    const btTransform& now = rigid.getWorldTransform();
    const btTransform then = transformOf(bodies.transforms[state.transform].data());
    const btVector3& origin = then.getOrigin();
    if ((now.getOrigin() - origin).length() > kTolerance * (1.0 + origin.length())) return false;
    for (int row = 0; row < 3; ++row)
        if ((now.getBasis()[row] - then.getBasis()[row]).length() > kTolerance) return false;
    return true;
}

/// The state of the body's entity, or null.
const FrameState::BodyState* recordedState(const FrameState::Bodies& bodies, ecs::entity entity) {
    const auto found = std::lower_bound(
        bodies.states.begin(), bodies.states.end(), entity,
        [](const FrameState::BodyState& state, ecs::entity e) { return state.entity < e; });
    return found != bodies.states.end() && found->entity == entity ? &*found : nullptr;
}

/// One manifold's recorded points: where they start among the unpacked
/// points, and how many.
struct RecordedPoints {
    std::size_t first;
    std::size_t count;
};

/// The recorded points of each pair's manifolds, in their order.
std::map<ManifoldKey, std::vector<RecordedPoints>> byPair(const FrameState::Contacts& contacts) {
    std::map<ManifoldKey, std::vector<RecordedPoints>> pairs;
    std::size_t first = 0;
    for (const FrameState::ManifoldState& m : contacts.manifolds) {
        pairs[{m.body0, m.body1}].push_back({first, m.points});
        first += m.points;
    }
    return pairs;
}

/// The broadphase pairs of the state's manifolds that held points.
void pairRecorded(Scene& scene, const FrameState::Contacts& contacts) {
    std::unordered_map<ecs::entity, btBroadphaseProxy*> proxies;
    for (Body* body : scene.bodies())
        if (btBroadphaseProxy* proxy = body->rigid().getBroadphaseHandle())
            proxies.emplace(body->entity(), proxy);
    btOverlappingPairCache& pairs = *scene.world().getPairCache();
    for (const FrameState::ManifoldState& m : contacts.manifolds) {
        const auto a = proxies.find(m.body0);
        const auto b = proxies.find(m.body1);
        if (m.points > 0 && a != proxies.end() && b != proxies.end())
            pairs.addOverlappingPair(a->second, b->second);
    }
}

/// Calls `visit` with each joint that an entity holds (glue joints hold
/// none) and its place among that entity's joints.
template <typename Visit>
void forEachEntityJoint(const Scene& scene, Visit&& visit) {
    std::unordered_map<ecs::entity, std::size_t> seen;
    for (Joint* joint : scene.jointList())
        if (entityJoint(*joint)) visit(*joint, seen[joint->entity()]++);
}

/// Sorts by entity, keeping the order of equal entities; without the sort's
/// buffer when already sorted, as the scene's order mostly is.
template <typename T>
void stableSortByEntity(std::vector<T>& values) {
    const auto byEntity = [](const T& a, const T& b) { return a.entity < b.entity; };
    if (!std::is_sorted(values.begin(), values.end(), byEntity))
        std::stable_sort(values.begin(), values.end(), byEntity);
}

/// The bodies, gathered in `bodies` (room kept from frame to frame).
void gatherBodies(const Scene& scene, const SampledPoses* sampled, FrameState::Bodies& bodies) {
    bodies.states.clear();
    bodies.transforms.clear();
    bodies.interpolations.clear();
    for (const Body* body : scene.bodies())
        if (!body->isStatic()) bodies.states.push_back(stateOf(*body, sampled, bodies));
    // By entity, the first body of an entity standing for it.
    stableSortByEntity(bodies.states);
    const auto duplicates =
        std::unique(bodies.states.begin(), bodies.states.end(),
                    [](const FrameState::BodyState& a, const FrameState::BodyState& b) {
                        return a.entity == b.entity;
                    });
    bodies.states.erase(duplicates, bodies.states.end());
}

/// The point as the next step reads it. The collision detection sets every
/// point's world positions from its local ones before anything reads them
/// (those of pairs asleep too, in its first pass after a kept frame or a
/// restore, see Dispatcher); unless the solver caches friction directions
/// it computes them for every contact it solves before it reads them. Those
/// are left out.
btManifoldPoint asRead(btManifoldPoint point, const btContactSolverInfo& info) {
    point.m_positionWorldOnA.setZero();
    point.m_positionWorldOnB.setZero();
    if (!(info.m_solverMode & SOLVER_ENABLE_FRICTION_DIRECTION_CACHING)) {
        point.m_lateralFrictionDir1.setZero();
        point.m_lateralFrictionDir2.setZero();
    }
    return point;
}

/// Calls `visit` with each manifold of the scene's dispatcher, in its order,
/// its place and its points as the next step reads them.
template <typename Visit>
void forEachManifold(Scene& scene, Visit&& visit) {
    const btContactSolverInfo& info = scene.world().getSolverInfo();
    btDispatcher& dispatcher = *scene.world().getDispatcher();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        const auto [body0, body1] = keyOf(manifold);
        visit(FrameState::ManifoldState{body0, body1,
                                        static_cast<std::uint32_t>(manifold.getNumContacts())},
              [&](int p) { return asRead(manifold.getContactPoint(p), info); });
    }
}

FrameState::Contacts contactsOf(Scene& scene) {
    FrameState::Contacts contacts;
    PackedPointsWriter points;
    contacts.manifolds.reserve(
        static_cast<std::size_t>(scene.world().getDispatcher()->getNumManifolds()));
    forEachManifold(scene, [&](const FrameState::ManifoldState& m, const auto& pointAt) {
        contacts.manifolds.push_back(m);
        for (int p = 0; p < static_cast<int>(m.points); ++p) points.push(pointAt(p));
    });
    contacts.points = points.finish();
    return contacts;
}

/// Whether the scene's contacts are those kept, read without gathering them.
bool sameContacts(Scene& scene, const FrameState::Contacts& kept) {
    if (static_cast<std::size_t>(scene.world().getDispatcher()->getNumManifolds()) !=
        kept.manifolds.size())
        return false;
    PackedPointsMatch points(kept.points);
    std::size_t i = 0;
    bool same = true;
    forEachManifold(scene, [&](const FrameState::ManifoldState& m, const auto& pointAt) {
        const FrameState::ManifoldState& k = kept.manifolds[i++];
        same = same && m.body0 == k.body0 && m.body1 == k.body1 && m.points == k.points;
        for (int p = 0; same && p < static_cast<int>(m.points); ++p) same = points.push(pointAt(p));
    });
    return same && points.matched();
}

/// The scene's contacts, or those of the state before when they are the same.
std::shared_ptr<const FrameState::Contacts>
sharedContacts(Scene& scene, const std::shared_ptr<const FrameState::Contacts>& before) {
    if (before && sameContacts(scene, *before)) return before;
    return std::make_shared<const FrameState::Contacts>(contactsOf(scene));
}

void gatherJointBreaks(const Scene& scene, CaptureScratch& scratch) {
    std::vector<CaptureScratch::JointEntry>& entries = scratch.joints;
    entries.clear();
    for (Joint* joint : scene.jointList())
        if (entityJoint(*joint))
            entries.push_back({joint->entity(), joint->constraint().isBroken()});
    // Each entity's joints together, in the scene's order.
    stableSortByEntity(entries);
    FrameState::JointBreaks& breaks = scratch.breaks;
    breaks.entities.clear();
    breaks.broken.clear();
    for (const CaptureScratch::JointEntry& entry : entries) {
        if (breaks.entities.empty() || breaks.entities.back().entity != entry.entity)
            breaks.entities.push_back(
                {entry.entity, static_cast<std::uint32_t>(breaks.broken.size()), 0});
        ++breaks.entities.back().count;
        breaks.broken.push_back(entry.broken);
    }
}

bool same(const FrameState::Bodies& a, const FrameState::Bodies& b) {
    return sameBytes(a.states, b.states) && sameBytes(a.transforms, b.transforms) &&
           sameBytes(a.interpolations, b.interpolations);
}

bool same(const FrameState::JointBreaks& a, const FrameState::JointBreaks& b) {
    return sameBytes(a.entities, b.entities) && a.broken == b.broken;
}

/// The part (copied when given room kept for the next capture), or the one
/// of the state before when it is the same.
template <typename Given, typename Part = std::remove_cvref_t<Given>>
std::shared_ptr<const Part> sharedWith(Given&& part, const std::shared_ptr<const Part>& before) {
    if (before && same(part, *before)) return before;
    return std::make_shared<const Part>(std::forward<Given>(part));
}

/// Whether the entity's joint had broken in the state; nullopt when the
/// state does not hold it.
std::optional<bool> brokenIn(const FrameState::JointBreaks& breaks, ecs::entity entity,
                             std::size_t nth) {
    const auto found = std::lower_bound(
        breaks.entities.begin(), breaks.entities.end(), entity,
        [](const FrameState::EntityJoints& joints, ecs::entity e) { return joints.entity < e; });
    if (found == breaks.entities.end() || found->entity != entity || nth >= found->count)
        return std::nullopt;
    return breaks.broken[found->first + nth];
}

}  // namespace

FrameState capture(Scene& scene, CaptureScratch& scratch, const FrameState* before,
                   const SampledPoses* sampled) {
    gatherBodies(scene, sampled, scratch.bodies);
    gatherJointBreaks(scene, scratch);
    const FrameState none;
    const FrameState& previous = before ? *before : none;
    FrameState state;
    // A copy holds no more room than it needs: the bodies change from frame
    // to frame while any moves.
    state.bodies = sharedWith(scratch.bodies, previous.bodies);
    state.contacts = sharedContacts(scene, previous.contacts);
    state.joints = sharedWith(scratch.breaks, previous.joints);
    return state;
}

FrameState capture(Scene& scene, const FrameState* before, const SampledPoses* sampled) {
    CaptureScratch scratch;
    return capture(scene, scratch, before, sampled);
}

void applyJointBreaks(Scene& scene, const FrameState& state) {
    if (!state.joints) return;
    forEachEntityJoint(scene, [&state](Joint& joint, std::size_t nth) {
        const std::optional<bool> broken = brokenIn(*state.joints, joint.entity(), nth);
        if (!broken || joint.constraint().isBroken() == *broken) return;
        joint.constraint().setBroken(*broken);
        if (auto* component = TmRegistry.try_get<TmJointComponent>(joint.entity()))
            component->broken = *broken;
    });
}

/// Calls `visit` with the body's rigid and recorded state when it is where
/// the state left it.
template <typename Visit>
void ifInPlace(Body& body, const FrameState& state, Visit&& visit) {
    if (body.isStatic() || !state.bodies) return;
    const FrameState::BodyState* found = recordedState(*state.bodies, body.entity());
    if (found && inPlace(body.rigid(), *found, *state.bodies)) visit(body.rigid(), *found);
}

void applySleep(Scene& scene, const FrameState& state) {
    for (Body* body : scene.bodies())
        ifInPlace(*body, state, [](btRigidBody& rigid, const FrameState::BodyState& recorded) {
            // Asleep or awake otherwise, it was given so (a sample changed since).
            if ((rigid.getActivationState() == ISLAND_SLEEPING) ==
                (recorded.activationState == ISLAND_SLEEPING))
                setSleep(rigid, recorded);
        });
}

void apply(Scene& scene, const FrameState& state) {
    applyJointBreaks(scene, state);
    scene.renewBroadphase([&state](Body& body) {
        ifInPlace(body, state, [&state](btRigidBody& rigid, const FrameState::BodyState& recorded) {
            setState(rigid, recorded, *state.bodies, givenInput(rigid, recorded));
        });
    });
    // The contacts are found now only to take the recorded points; without
    // any, the step finds them as it would have.
    if (!state.contacts || state.contacts->points.size() == 0) return;
    btDiscreteDynamicsWorld& world = scene.world();
    world.updateAabbs();
    world.computeOverlappingPairs();
    // Every pair that held points gets its manifolds, though its bounds be
    // apart now (the step's bounds take in the bodies' motion, and where they
    // overlap the pair goes on with its points) or its bodies sleep (a wake
    // solves their points).
    pairRecorded(scene, *state.contacts);
    scene.dispatcher().setRestoring(true);
    scene.dispatcher().dispatchAllCollisionPairs(world.getPairCache(), world.getDispatchInfo(),
                                                 &scene.dispatcher());
    scene.dispatcher().setRestoring(false);
    scene.dispatcher().placeAsleepPoints();

    const std::vector<btManifoldPoint> points = state.contacts->points.unpack();
    const auto recorded = byPair(*state.contacts);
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
        const RecordedPoints& kept = found->second[nth];
        manifold.setNumContacts(static_cast<int>(kept.count));
        for (std::size_t p = 0; p != kept.count; ++p)
            manifold.getContactPoint(static_cast<int>(p)) = points[kept.first + p];
    }
}

void FrameHistory::keep(std::uint64_t frame, Scene& scene, const SampledPoses& sampled) {
    if (frames_.size() <= frame) frames_.resize(frame + 1);
    if (frame != restored_ || !frames_[frame].bodies)
        frames_[frame] = capture(scene, scratch_, resumeState(), &sampled);
    // As in a scene the frame is restored into, whose points come back
    // without their world positions.
    scene.dispatcher().placeAsleepPoints();
    resume_ = frame;
    continuing_ = stepped_ && frame != restored_;
    stepped_ = false;
}

void FrameHistory::resumeAt(std::uint64_t frame) {
    resume_ = frame;
    restored_ = frame;
    stepped_ = continuing_ = false;
}

void FrameHistory::resumeFromScene() {
    resume_ = kNone;
    restored_ = kNone;
    stepped_ = continuing_ = false;
}

}  // namespace Tumbra::Physics
