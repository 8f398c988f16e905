#pragma once

// One solver's scene: a Bullet dynamics world built from the solver's
// settings at every reset (simulation/world/physx_system.h).
//
// Where each setting of the solver goes (SceneSettings keeps every one):
//
// | setting of the solver                 | kept as                            | in Bullet                                            |
// |---------------------------------------|------------------------------------|------------------------------------------------------|
// | `bounceThresholdVelocity` f           | 0.2 x 981 x f units/s (f >= 0.001) | btContactSolverInfo::m_restitutionVelocityThreshold  |
// | `type` (0 PGS, other TGS)             | solverType, temporalGaussSeidel    | none: one sequential-impulse solver serves both      |
// | `numThreads` (>= 0)                   | numThreads                         | none: no task scheduler (see below)                  |
// | `collisionDetectionType`, `enableGPU` | persistentContactManifold          | btDispatcherInfo::m_enableSatConvex = !PCM           |
// | `enableStabilisation`                 | enableStabilisation                | none                                                 |
// | `enableEnhancedFriction`              | enableEnhancedFriction             | m_solverMode: interleaved contact and friction rows  |
// | `enableCCD`                           | enableCCD                          | per body asking for it: Body::setContinuousCollision |
// | `enableGPU`                           | enableGPU                          | none beyond the PCM rule                             |
// | drawable `drawContacts`               | reportContacts                     | the tick callback records contacts after each step   |
// | `positionIterations` (1..255)         | positionIterations                 | m_numIterations; bodies raise it (requestIterations) |
// | `velocityIterations` (1..255)         | velocityIterations                 | none                                                 |
//
// The fixed parts of a scene description have no setting behind them:
// gravity starts at zero (each step sets it); the pruning structures, their
// rebuild rate, the secondary pruner, BVH build strategy and objects per node
// become Bullet's dynamic AABB tree broadphase; the suppression of
// kinematic-kinematic and static-kinematic pairs belongs to the collision
// filter; the friction patch with its offset threshold (4 units) and
// correlation distance (2.5 units), the solver and articulation batch sizes,
// the contact data blocks and report buffer, the maximum bias coefficient,
// the GPU partitions, contact pair slab and CUDA context, the CCD passes,
// threshold and maximum separation (4 units) and the sanity bounds have no
// Bullet counterpart: Bullet keeps two friction directions per contact point,
// continuous collision detection and sleeping per body. The wake counter
// reset value (0.4 s) is what Body::wakeUp leaves a body.
//
// Every step, before it: each dynamic body's damping (Body::damp); after it:
// a body a hit woke is kept awake, one that moved has the reset value left
// (Body::restartWakeCounterIfMoved), the joints that reached their break
// thresholds break, and set `broken` in
// their entity's TmJointComponent; then the contacts, when reported. Pairs are
// filtered by CollisionFilter (bodies) and the compound child-pair callbacks
// (shapes); frictions and restitutions combine by the materials' modes.
//
// Threads: Debian's Bullet is built without a task scheduler (its scheduler
// factories return null), so whatever `numThreads` asks for, the world steps
// on the caller's thread, and contacts are reported there.

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/ecs/entity.h"
#include "simulation/bullet/broadphase.h"
#include "simulation/bullet/collision_dispatcher.h"
#include "simulation/bullet/dynamics_world.h"
#include "simulation/bullet/filtering/collision_filter.h"
#include "simulation/bullet/ordered_solver.h"
#include "simulation/bullet/scene_settings.h"
#include "simulation/bullet/stepping/step_state.h"
#include "simulation/handles/counted.h"

namespace Tumbra::Physics {

class Body;
class Joint;

/// A solver's dynamics world with the bodies and joints it is given. It
/// knows what lives in it and they know it: whichever goes first, the scene
/// or one of its objects, takes the objects out of the world, joints before
/// bodies, so the world never points at a deleted object.
class Scene {
public:
    /// An empty world with the settings applied, on the shared collision
    /// configuration (kept alive by the scene).
    Scene(ecs::entity solver, const SceneSettings& settings,
          std::shared_ptr<btCollisionConfiguration> configuration);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// The solver the scene belongs to.
    ecs::entity solver() const { return solver_; }
    const SceneSettings& settings() const { return settings_; }

    btDiscreteDynamicsWorld& world() { return world_; }
    const btDiscreteDynamicsWorld& world() const { return world_; }
    Dispatcher& dispatcher() { return dispatcher_; }

    /// Adds a body that lives in no scene.
    void add(Body& body);
    /// Adds a joint that lives in no scene and whose bodies live here (or are
    /// the world); its own setting decides whether its two bodies collide.
    void add(Joint& joint);
    /// Runs `adds`, whose bodies enter the broadphase together at its end
    /// (see Broadphase); meanwhile bodies are only added.
    void addTogether(const std::function<void()>& adds);
    /// Takes the body out; its joints stay.
    void remove(Body& body);
    void remove(Joint& joint);
    /// After a change of the body's filter words: its pairs are found anew
    /// (stale contacts go with the old pairs).
    void refilter(Body& body);
    /// Every body leaves the world, which takes a fresh broadphase (no pairs,
    /// no contacts), and enters it again in the scene's order, each after
    /// `prepare` has seen it.
    void renewBroadphase(const std::function<void(Body&)>& prepare);

    /// The states its fetched frames left.
    FrameHistory& history() { return history_; }

    std::int32_t dynamicBodies() const;
    std::int32_t staticBodies() const { return staticBodies_; }
    std::int32_t joints() const { return static_cast<std::int32_t>(joints_.size()); }
    /// The bodies and joints in the order they were added, but for removals,
    /// which move the last one into the gap.
    const std::vector<Body*>& bodies() const { return bodies_; }
    const std::vector<Joint*>& jointList() const { return joints_; }

    /// Keeps a joint added to the scene that no entity holds (one a script
    /// made) for as long as the scene lives.
    void keep(std::shared_ptr<Joint> joint) { kept_.push_back(std::move(joint)); }
    /// The kept joints, in the order they were kept.
    const std::vector<std::shared_ptr<Joint>>& keptJoints() const { return kept_; }

    /// Bullet iterates the whole world as often as its most demanding body
    /// asks: raises the world's iterations to `positionIterations`, at most 255.
    void requestIterations(std::uint32_t positionIterations);

private:
    static void beforeStep(btDynamicsWorld* world, btScalar timeStep);
    static void afterStep(btDynamicsWorld* world, btScalar timeStep);

    /// Takes the object at `index` off the list: the last one moves into the
    /// gap and learns its new place.
    template <typename Object>
    static void unlist(std::vector<Object*>& list, std::size_t index);

    ecs::entity solver_;
    SceneSettings settings_;
    std::shared_ptr<btCollisionConfiguration> configuration_;
    Dispatcher dispatcher_;
    CollisionFilter filter_;
    std::unique_ptr<Broadphase> broadphase_;
    OrderedSolver constraintSolver_;
    DynamicsWorld world_;
    std::vector<Body*> bodies_;
    std::vector<Joint*> joints_;
    std::int32_t staticBodies_ = 0;
    FrameHistory history_;
    Counted<&LiveCounts::scenes> counted_;
    /// Last, so that they go first, once the destructor took them out of the world.
    std::vector<std::shared_ptr<Joint>> kept_;
};

}  // namespace Tumbra::Physics
