#include "simulation/world/physx_system.h"

#include <memory>
#include <vector>

#include "core/components/contact_point_info.h"
#include "core/components/live_mask_component.h"
#include "core/context/registry.h"
#include "core/context/stopwatch.h"
#include "core/context/telemetry.h"
#include "core/debug/assert.h"
#include "core/logging/loggers.h"
#include "scene/connections/membership.h"
#include "simulation/bullet/physics_scene.h"
#include "simulation/bullet/scene_settings.h"
#include "simulation/bullet/shapes/material.h"
#include "simulation/bullet/world_record.h"
#include "simulation/cooking/cooking_report.h"
#include "simulation/handles/held.h"
#include "simulation/handles/slots.h"
#include "simulation/queries/statistics.h"
#include "simulation/world/cluster_physics.h"
#include "simulation/world/joint_builders.h"
#include "simulation/world/release_handlers.h"
#include "simulation/world/rigid_bodies.h"

namespace Tumbra {

Physics::WorldRecord& Physics::worldRecord() {
    // Process-wide: the world starts once per process, as Bullet's pools do.
    static WorldRecord ph;
    return ph;
}

namespace PhysXSystem {

namespace {

using Physics::worldRecord;

template <typename Slot>
void releaseHeld(ecs::entity entity) {
    if (auto* slot = TmRegistry.try_get<Slot>(entity)) slot->release();
}

/// Releases what a member holds of the scene being rebuilt; its meshes and
/// aggregate stay for the builders to reuse.
void releaseMember(ecs::entity member) {
    releaseHeld<Physics::ShapeListSlot>(member);
    releaseHeld<Physics::ShapeSlot>(member);
    releaseHeld<Physics::DynamicBodySlot>(member);
    releaseHeld<Physics::StaticBodySlot>(member);
    releaseHeld<Physics::MaterialSlot>(member);
    releaseHeld<Physics::D6JointSlot>(member);
    releaseHeld<Physics::FixedJointSlot>(member);
    releaseHeld<Physics::DistanceJointSlot>(member);
    cluster::clearComponent(member);
}

/// The builders that fill a fresh scene, in their order, then its counts.
void buildContents(ecs::entity solver) {
    if (Physics::Scene* scene = Physics::held<Physics::SceneSlot>(solver))
        scene->addTogether([solver] {
            rigid::initDynamicComponents(solver);
            rigid::initStaticComponents(solver);
        });
    cluster::initComponents(solver);
    joint::initJointComponents(solver);
    joint::initMarkers(solver);
    gatherStatistics(solver);
}

}  // namespace

spdlog::logger& logger() {
    return Logging::acquire(TmLoggingName::kPhysicsSystem);
}

void init() {
    Physics::WorldRecord& ph = worldRecord();
    if (ph.started) {
        logger().warn(
            "PhysX: Stop! Something is not right with Tumbra, application restart is required.");
        return;
    }
    ph.started = true;
    TmGlobals->emplace<TmCookingReport>();
    ph.physics = std::make_shared<btDefaultCollisionConfiguration>();
    Physics::defaultMaterial();
    connectReleaseHandlers();
}

void destroy() {
    Physics::WorldRecord& ph = worldRecord();
    if (!ph.physics) return;
    ph.physics.reset();
    disconnectReleaseHandlers();
}

bool isStarted() {
    return worldRecord().physics != nullptr;
}

void reset(ecs::entity solver) {
    TM_ASSERT(isStarted(), "a scene is built while the physics world runs");
    const Stopwatch stopwatch;
    auto& slot = TmRegistry.get<Physics::SceneSlot>(solver);
    slot.release();
    for (const ecs::entity member : Scene::findMembers(solver, TmArchetype::kAny, false))
        releaseMember(member);
    // Live Mode's masks go with every scene built, not only this solver's.
    TmRegistry.clear<TmLiveMaskComponent>();

    slot = Physics::SceneSlot(std::make_shared<Physics::Scene>(
        solver, Physics::readSceneSettings(solver), worldRecord().physics));

    Cooking::serveDishes(TmGlobals->get<TmCookingReport>());
    Telemetry::record(TmGlobals->get<TmTelemetry>().setupTime, stopwatch.ms());
    buildContents(solver);
}

}  // namespace PhysXSystem

}  // namespace Tumbra
