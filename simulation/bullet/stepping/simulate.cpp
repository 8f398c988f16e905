#include <vector>

#include "core/buffers/buffer_component.h"
#include "core/buffers/sampler.h"
#include "core/components/contact_point_info.h"
#include "core/components/note_event_lists.h"
#include "core/components/solver_component.h"
#include "core/components/solver_drawable_component.h"
#include "core/context/context_state.h"
#include "core/context/registry.h"
#include "core/context/stopwatch.h"
#include "core/context/telemetry.h"
#include "core/events/events.h"
#include "core/logging/output_streams.h"
#include "core/shared/archetype_component.h"
#include "scene/connections/membership.h"
#include "scene/frames/frames.h"
#include "simulation/bullet/body.h"
#include "simulation/bullet/conversions.h"
#include "simulation/bullet/joint.h"
#include "simulation/bullet/physics_scene.h"
#include "simulation/bullet/stepping/frame_inputs.h"
#include "simulation/bullet/stepping/step_state.h"
#include "simulation/handles/held.h"
#include "simulation/handles/slots.h"
#include "simulation/world/cluster_physics.h"
#include "simulation/world/physx_system.h"
#include "simulation/world/stepping.h"

namespace Tumbra::PhysXSystem {

namespace {

/// Below this a joint's impulse is not recorded, kg units/s.
constexpr double kSmallestImpulse = 1e-8;

bool liveMode() {
    return Scene::getMode() == TmMode::kLiveMode;
}

bool forcePerSubstep(ecs::entity solver) {
    return TmRegistry.get<TmSolverComponent>(solver).forcePerSubstep;
}

/// The frame's inputs, from the animation sample of the current index.
void updateStep(ecs::entity solver) {
    auto& buffer = TmRegistry.get<TmAnimationBufferComponent>(solver);
    if (buffer.empty()) {
        updateScene(solver);
        return;
    }
    const TmAnimationSample& sample = Sampler::at(buffer, buffer.currentIndex);
    if (!forcePerSubstep(solver)) updateFields(solver, sample);
    updateScene(solver);
    updateRigids(solver, sample);
    cluster::updateComponents(solver);
    updateJoints(solver, sample);
}

/// The members a frame's substeps visit, found once as the frame begins.
struct SubstepMembers {
    std::vector<ecs::entity> instruments;
    std::vector<ecs::entity> clusters;  ///< the enabled ones
};

SubstepMembers substepMembers(ecs::entity solver) {
    return {Scene::findMembers(solver, TmArchetype::kInstrument, false),
            Scene::findMembers(solver, TmArchetype::kCluster, true)};
}

/// The value changes of every instrument of the solver, once per substep,
/// at the time between the previous frame (t - 1) and this one (t); whether
/// any was delivered.
bool emitValueChanges(ecs::entity solver, const std::vector<ecs::entity>& instruments,
                      std::uint32_t i, double s, double dt) {
    bool delivered = false;
    for (const ecs::entity instrument : instruments) {
        const auto* events = TmRegistry.try_get<TmInstrumentEvents>(instrument);
        if (!events) continue;
        // A handler may change the list: deliver copies of what it held.
        const std::vector<TmInstrumentEvent> changes = events->valueChanges;
        for (TmInstrumentEvent event : changes) {
            event.scene = solver;
            event.time = event.time - 1.0 + s * i;
            event.substep = static_cast<std::int32_t>(i);
            event.dt = dt;
            TmEmit<TmInstrumentEvent>(event);
            delivered = true;
        }
    }
    return delivered;
}

/// The contact lists of the scene's bodies' entities, for the step to fill;
/// other solvers' lists keep what their last step found.
void clearContacts(const Physics::Scene& scene) {
    for (const Physics::Body* body : scene.bodies())
        if (TmRegistry.valid(body->entity()))
            if (auto* contacts =
                    TmRegistry.try_get<std::vector<TmContactPointInfo>>(body->entity()))
                contacts->clear();
}

/// The drives of the frame's sample, worked out once for all its substeps.
FrameDrives frameDrivesOf(ecs::entity solver) {
    auto& buffer = TmRegistry.get<TmAnimationBufferComponent>(solver);
    if (buffer.empty()) return {};
    return frameDrives(solver, Sampler::at(buffer, buffer.currentIndex));
}

/// The substep's animation sample, `scratch` holding it where it is
/// blended; null for an empty buffer.
const TmAnimationSample* substepSample(ecs::entity solver, double fraction,
                                       TmAnimationSample& scratch) {
    const auto& buffer = TmRegistry.get<TmAnimationBufferComponent>(solver);
    if (buffer.empty()) return nullptr;
    return &Sampler::at(buffer, buffer.currentIndex, fraction, scratch);
}

void updateSubstep(ecs::entity solver, const Physics::Scene& scene, const SubstepMembers& members,
                   FrameDrives& drives, TmAnimationSample& scratch, std::uint32_t i, double s,
                   double dt) {
    if (const TmAnimationSample* sample = substepSample(solver, s * i, scratch)) {
        updateAnimated(solver, *sample);
        updateDrives(drives, *sample);
        if (forcePerSubstep(solver)) updateFields(solver, *sample);
    }
    // A handler of the value changes may change the joints: the next substep
    // sets every drive again, as the frame's own.
    const bool delivered = emitValueChanges(solver, members.instruments, i, s, dt);
    if (delivered) releaseDrives(drives);
    if (liveMode()) {
        releaseDrives(drives);  // Live Mode turns them off
        // A handler of the value changes may have changed the buffer: look again.
        if (const TmAnimationSample* sample = substepSample(solver, s * i, scratch))
            updateLiveMode(solver, *sample);
    }
    // Between substeps only the step's contact report and a handler fill the
    // lists: once cleared for the frame, they stay empty without either.
    if (i == 1 || delivered || scene.settings().reportContacts) clearContacts(scene);
}

/// The joints' forces of the last substep as contacts of their markers.
void postSimulate(ecs::entity solver, Physics::Scene& scene, double dt) {
    if (!TmRegistry.get<TmSolverDrawableComponent>(solver).drawContacts) return;
    for (int i = 0; i < scene.world().getNumConstraints(); ++i) {
        const auto* joint = static_cast<const Physics::Joint*>(
            scene.world().getConstraint(i)->getUserConstraintPtr());
        const ecs::entity entity = joint ? joint->entity() : ecs::entity{ecs::null};
        if (!TmRegistry.valid(entity)) {
            if (std::ostream* debug = _TmDebug())
                *debug << "There was a PxConstraint not represented by an entity\n";
            continue;
        }
        auto* contacts = TmRegistry.try_get<std::vector<TmContactPointInfo>>(entity);
        const Physics::Body* body = Physics::held<Physics::DynamicBodySlot>(entity);
        if (entity != TmArchetype::kMarker || !contacts || !body || joint->lostBody()) continue;
        const Math::Vector3d force = Physics::toTm(joint->constraint().appliedForce());
        const Math::Vector3d impulse = -force * dt;
        if (Math::length(impulse) < kSmallestImpulse) continue;
        TmContactPointInfo contact;
        contact.position = Physics::toTm(body->rigid().getCenterOfMassPosition());
        contact.normal = force / Math::length(force);
        contact.impulse = impulse;
        contact.flags = TmContactPointInfo::kConstraintForce;
        contacts->push_back(contact);
    }
}

/// The scene as the last fetched (or restored) frame left it, whatever else
/// it went through, so that a restored frame steps on as it did first. A
/// scene that holds that state as its last frame stepped it goes on as it is.
void startFrame(Physics::Scene& scene) {
    Physics::FrameHistory& history = scene.history();
    const Physics::FrameState* state = history.resumeState();
    if (state && !history.continuing()) {
        Physics::apply(scene, *state);
    } else if (!state) {
        // Moved by other means: the bodies as they are, without their old contacts.
        Physics::FrameState own = Physics::capture(scene);
        own.contacts.reset();
        Physics::apply(scene, own);
    }
    history.started();
}

}  // namespace

void simulate(ecs::entity solver, std::int32_t) {
    const Stopwatch stopwatch;
    Physics::Scene* scene = Physics::held<Physics::SceneSlot>(solver);
    if (!scene) return;
    updateStep(solver);
    startFrame(*scene);

    const std::uint32_t n = Scene::getSubsteps(solver);
    if (n > 0) {
        const double dt =
            static_cast<double>(TmRegistry.get<TmSolverComponent>(solver).timeMultiplier) *
            Scene::getDeltaTime(solver) / n;
        const auto s = static_cast<double>(1.0f / static_cast<float>(n));
        const SubstepMembers members = substepMembers(solver);
        FrameDrives drives = frameDrivesOf(solver);
        TmAnimationSample scratch;  // each substep's blended sample, in storage kept
        for (std::uint32_t i = 1; i <= n; ++i) {
            updateSubstep(solver, *scene, members, drives, scratch, i, s, dt);
            scene->world().stepSimulation(dt, 0, dt);
            cluster::updateBreakage(solver, members.clusters, dt);
        }
        postSimulate(solver, *scene, dt);
    }
    Telemetry::record(TmGlobals->get<TmTelemetry>().simulationTime, stopwatch.ms());
}

}  // namespace Tumbra::PhysXSystem
