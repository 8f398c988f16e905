#include "simulation/world/fetch_restore.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/buffers/buffer_component.h"
#include "core/buffers/sampler.h"
#include "core/components/contact_point_info.h"
#include "core/components/culled_component.h"
#include "core/components/field_component.h"
#include "core/components/rigid_component.h"
#include "core/components/rigid_state_component.h"
#include "core/components/solver_component.h"
#include "core/context/context_state.h"
#include "core/context/emplace_each.h"
#include "core/context/registry.h"
#include "core/logging/loggers.h"
#include "scene/connections/member_caches.h"
#include "scene/entities/entity_printer.h"
#include "scene/states/entity_state.h"
#include "simulation/bullet/body.h"
#include "simulation/bullet/conversions.h"
#include "simulation/bullet/physics_scene.h"
#include "simulation/bullet/shapes/create_shapes.h"
#include "simulation/bullet/shapes/shape_list.h"
#include "simulation/bullet/stepping/sample_contacts.h"
#include "simulation/bullet/stepping/scaled_pose.h"
#include "simulation/handles/held.h"
#include "simulation/handles/slots.h"
#include "simulation/world/cluster_physics.h"
#include "simulation/world/physx_system.h"
#include "simulation/world/rigid_bodies.h"

namespace Tumbra::PhysXSystem {

namespace {

using Physics::Body;

/// PhysX's growth of a body's bounds about their centre.
constexpr double kBoundsInflation = 1.01;

Physics::Scene* sceneOf(ecs::entity solver) {
    return Physics::held<Physics::SceneSlot>(solver);
}

Body* bodyOf(ecs::entity entity) {
    return Physics::held<Physics::DynamicBodySlot>(entity);
}

double sceneScale(ecs::entity solver) {
    return TmRegistry.get<TmSolverComponent>(solver).sceneScale;
}

/// Every dynamic body of the scene whose entity is valid, in the scene's order.
template <typename Visit>
void forEachDynamic(Physics::Scene& scene, Visit visit) {
    for (Body* body : scene.bodies())
        if (!body->isStatic() && TmRegistry.valid(body->entity())) visit(*body);
}

/// The body's pose (scene units) and velocities.
TmTransformComponent recordOf(const Body& body, double scale) {
    TmTransformComponent record;
    record.matrix = Physics::unscaledMatrix(body.pose(), scale);
    record.linearVelocity = Physics::toTm(body.rigid().getLinearVelocity());
    record.angularVelocity = Physics::toTm(body.rigid().getAngularVelocity());
    return record;
}

void stop(Body& body) {
    const btVector3 zero(0.0, 0.0, 0.0);
    body.rigid().setLinearVelocity(zero);
    body.rigid().setAngularVelocity(zero);
    body.wakeUp();
}

/// Each body of the transform map at its matrix (scene units), at rest unless
/// kinematic, its forces cleared too when `clearForces`; with `scenesOnly`
/// only bodies in a scene.
void place(const TmEntityMap<TmTransformComponent>& transforms, double scale, bool scenesOnly,
           bool clearForces) {
    for (const auto& [entity, transform] : transforms) {
        Body* body = bodyOf(entity);
        if (!body || (scenesOnly && !body->scene())) continue;
        body->setPose(Physics::scaledPose(transform.matrix, scale));
        if (body->isKinematic()) continue;
        stop(*body);
        if (clearForces) body->rigid().clearForces();
    }
}

void resumeFromScene(ecs::entity solver) {
    if (Physics::Scene* scene = sceneOf(solver)) scene->history().resumeFromScene();
}

/// Ray casts see the bodies of the solver's scene where they are now.
void updateAabbs(ecs::entity solver) {
    if (Physics::Scene* scene = sceneOf(solver)) scene->world().updateAabbs();
}

template <typename Slot>
void release(ecs::entity entity) {
    if (auto* slot = TmRegistry.try_get<Slot>(entity)) slot->release();
}

}  // namespace

void fetch(ecs::entity solver, std::int32_t frame) {
    Physics::Scene* scene = sceneOf(solver);
    if (!scene) {
        logger().error("PxScene is null, this is a bug: {}", solver);
        return;
    }
    auto& buffer = TmRegistry.get<TmSimulationBufferComponent>(solver);
    const auto index = static_cast<unsigned long>(std::max(frame, 0));
    // A frame the buffer holds is written in place: a copy of it would copy
    // its maps once more on the first write (a copy shares them until then).
    const bool held = index < buffer.size();
    const TmSimulationSample* target = buffer.sample(index);
    TmSimulationSample added = !held && target ? *target : TmSimulationSample{};
    TmSimulationSample& sample = held ? buffer.samples[index] : added;
    const double scale = sceneScale(solver);
    forEachDynamic(*scene, [&](Body& body) {
        const ecs::entity entity = body.entity();
        if (!sample.transforms.contains(entity)) return;
        const TmRigidStateComponent state{body.isSleeping(), body.isKinematic()};
        sample.transforms[entity] = recordOf(body, scale);
        assignChanged(sample.rigidStates, entity, state,
                      [](const TmRigidStateComponent& a, const TmRigidStateComponent& b) {
                          return a.sleeping == b.sleeping && a.kinematic == b.kinematic;
                      });
        Physics::recordContacts(sample, entity);
        TmRegistry.emplace_or_replace<TmRigidStateComponent>(entity, state);
    });
    cluster::writeToSample(solver, sample);
    if (held)
        sample.state = TmSampleState::kActive;
    else
        (void)Sampler::insert(buffer, std::move(added), index);
    buffer.currentIndex = std::min<std::uint64_t>(index, buffer.size() - 1);
    // The sample as the buffer keeps it (`added` was moved in).
    scene->history().keep(index, *scene, {buffer.samples[index].transforms, scale});
    fetchBounds(solver);
}

void restore(ecs::entity solver, std::int32_t frame) {
    Physics::Scene* scene = sceneOf(solver);
    if (!scene) return;
    auto& buffer = TmRegistry.get<TmSimulationBufferComponent>(solver);
    const auto index = std::min<std::uint64_t>(std::max(frame, 0), buffer.size() - 1);
    const TmSimulationSample& sample = Sampler::at(buffer, index);
    const double scale = sceneScale(solver);
    const bool live = Scene::getMode() == TmMode::kLiveMode;
    forEachDynamic(*scene, [&](Body& body) {
        const auto transform = sample.transforms.find(body.entity());
        const auto state = sample.rigidStates.find(body.entity());
        if (transform == sample.transforms.end() || state == sample.rigidStates.end()) return;
        body.setPose(Physics::scaledPose(transform->second.matrix, scale));
        if (body.isKinematic()) return;
        body.rigid().clearForces();
        const TmTransformComponent& t = transform->second;
        body.rigid().setLinearVelocity(live ? btVector3(0, 0, 0) : Physics::toBt(t.linearVelocity));
        body.rigid().setAngularVelocity(live ? btVector3(0, 0, 0)
                                             : Physics::toBt(t.angularVelocity));
        if (state->second.sleeping) body.putToSleep();
    });
    cluster::restore(solver, sample);
    scene->world().updateAabbs();  // ray casts see the bodies where they are now
    if (live) {
        scene->history().resumeFromScene();
    } else {
        scene->history().resumeAt(index);
        if (const Physics::FrameState* state = scene->history().resumeState()) {
            Physics::applyJointBreaks(*scene, *state);
            Physics::applySleep(*scene, *state);
        }
    }
}

TmStatus updateInitialState(ecs::entity solver) {
    TmSimulationSample& sample =
        Sampler::at(TmRegistry.get<TmSimulationBufferComponent>(solver), 0);
    place(sample.transforms, sceneScale(solver), true, true);
    cluster::updateInitialState(solver, sample);
    resumeFromScene(solver);
    updateAabbs(solver);
    fetchBounds(solver);
    return TmStatus::kSuccess;
}

void snapToAnimation(ecs::entity solver) {
    auto& buffer = TmRegistry.get<TmAnimationBufferComponent>(solver);
    if (const TmAnimationSample* sample = buffer.sample(buffer.currentIndex))
        place(sample->transforms, sceneScale(solver), false, false);
    resumeFromScene(solver);
    updateAabbs(solver);
    fetchBounds(solver);
}

std::int32_t updateRigid(ecs::entity marker, ecs::entity solver) {
    if (TmRegistry.all_of<TmCulledComponent>(marker)) return 1;
    const Body* old = bodyOf(marker);
    Physics::Scene* scene = old ? old->scene() : nullptr;
    release<Physics::ShapeListSlot>(marker);
    release<Physics::MaterialSlot>(marker);
    release<Physics::DynamicBodySlot>(marker);

    std::shared_ptr<Body> body = rigid::dynamicRigidCreate(solver, marker, marker);
    if (!body) {
        logger().error("Dynamic rigid for {} failed", marker);
        return 1;
    }
    emplaceMissing<Physics::DynamicBodySlot>(marker) = Physics::DynamicBodySlot(body);

    auto& rigid = TmRegistry.get<TmRigidComponent>(marker);
    const double scale = sceneScale(solver);
    rigid.mass = static_cast<float>(body->mass());
    rigid.angularMass = Physics::toTm(body->massSpaceInertia());
    rigid.centerOfMass = scale != 0.0 ? Physics::toTm(body->centerOfMass().getOrigin()) / scale
                                      : Math::Vector3d(0.0);
    rigid.centerOfMassRotation = Physics::toTm(body->centerOfMass().getRotation());
    if (const auto* field = TmRegistry.try_get<TmFieldComponent>(marker);
        field && field->centroids == TmFieldCentroids::kCenterOfMass && !field->points.empty())
        rigid.centerOfMass = field->points.front().position;
    if (scene) scene->add(*body);
    return 0;
}

TmMassProperties computeMass(ecs::entity marker) {
    // Friction and restitution play no part in the mass: one material serves.
    static const auto kMaterial = std::make_shared<const Physics::Material>(
        Physics::Material{.staticFriction = 1.0f, .dynamicFriction = 1.0f, .restitution = 1.0f});
    const auto* membership = TmRegistry.try_get<TmSceneComponent>(marker);
    const ecs::entity solver = membership ? membership->entity : ecs::entity{ecs::null};
    const float scale =
        Scene::valid(solver) ? TmRegistry.get<TmSolverComponent>(solver).sceneScale : 1.0f;
    const Physics::ShapeList shapes = geometry::createShapes(marker, kMaterial, scale);
    try {
        return Mass::principalProperties(Physics::unitMass(shapes));
    } catch (const std::invalid_argument&) {
        return {};
    }
}

void fetchBounds(ecs::entity solver) {
    auto& buffer = TmRegistry.get<TmSimulationBufferComponent>(solver);
    TmSimulationSample* sample = buffer.sample(buffer.currentIndex);
    if (!sample) return;
    const double scale = sceneScale(solver);
    const double divisor = scale != 1.0 && scale != 0.0 ? scale : 1.0;
    for (auto& [entity, transform] : sample->transforms) {
        const TmBoundingBox box = getWorldBounds(entity);
        for (int axis = 0; axis < 3; ++axis) {
            transform.bounds[axis] = static_cast<float>(box.minPos[axis] / divisor);
            transform.bounds[axis + 3] = static_cast<float>(box.maxPos[axis] / divisor);
        }
    }
}

TmBoundingBox getWorldBounds(ecs::entity entity) {
    const Body* body = bodyOf(entity);
    if (!body) return {};
    btVector3 lower;
    btVector3 upper;
    body->rigid().getAabb(lower, upper);
    const btVector3 centre = (lower + upper) * 0.5;
    const btVector3 half = (upper - lower) * (0.5 * kBoundsInflation);
    return {Physics::toTm(centre - half), Physics::toTm(centre + half)};
}

void updateSceneForRayCast(ecs::entity solver, std::int32_t frame) {
    if (frame <= 0)
        reset(solver);
    else if (!TmRegistry.get<TmSimulationBufferComponent>(solver).empty())
        restore(solver, frame);  // with nothing recorded the scene stays as it was
}

}  // namespace Tumbra::PhysXSystem
