#include "simulation/world/rigid_bodies.h"

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "core/components/geometry_description_component.h"
#include "core/components/marker_ui_component.h"
#include "core/components/rigid_component.h"
#include "core/components/solver_component.h"
#include "core/components/time_component.h"
#include "core/context/emplace_each.h"
#include "core/context/registry.h"
#include "core/logging/loggers.h"
#include "core/math/transform.h"
#include "scene/connections/membership.h"
#include "scene/entities/entity_printer.h"
#include "scene/states/entity_state.h"
#include "scene/transforms/buffer_matrices.h"
#include "simulation/bullet/body.h"
#include "simulation/bullet/contacts/combine_modes.h"
#include "simulation/bullet/conversions.h"
#include "simulation/bullet/cooking/triangle_mesh.h"
#include "simulation/bullet/physics_scene.h"
#include "simulation/bullet/shapes/create_shapes.h"
#include "simulation/handles/held.h"
#include "simulation/handles/slots.h"
#include "simulation/mass/body_mass.h"
#include "simulation/tolerances.h"

namespace Tumbra::rigid {

namespace {

using Physics::Body;

constexpr std::uint32_t kMostIterations = 255;
constexpr float kUnlimited = std::numeric_limits<float>::max();
constexpr float kSmallestMeshScale = 1e-6f;
constexpr float kLargestMeshScale = 1e6f;

TmLoggingStream& log(TmLoggingLevel level) {
    return Logging::log(level, TmLoggingName::kPhysicsSystem);
}

/// The rest matrix without its scale, its translation times the scene scale.
btTransform physicsPose(const Math::Matrix4d& rest, float sceneScale) {
    Math::Matrix4d pose = Math::descaleMatrix(rest);
    if (sceneScale != 1.0f)
        Math::setTranslation(pose, Math::Vector3d(pose[3]) * static_cast<double>(sceneScale));
    return Physics::toBt(pose);
}

std::uint32_t iterations(std::uint32_t count, std::uint32_t multiplier) {
    return std::min(count * multiplier, kMostIterations);
}

float limitOrUnlimited(float limit) {
    return limit > 0.0f ? limit : kUnlimited;
}

/// Static and dynamic friction both the rigid's friction.
Physics::Material surfaceOf(const TmRigidComponent& rigid) {
    Physics::Material material;
    material.staticFriction = material.dynamicFriction = rigid.friction;
    material.restitution = rigid.restitution;
    return material;
}

std::shared_ptr<const Physics::Material> dynamicMaterial(const TmRigidComponent& rigid) {
    Physics::Material material = surfaceOf(rigid);
    if (rigid.contactStiffness > 0.0f) {
        material.restitutionCombineMode = Physics::combineMode(rigid.contactCombineMode);
        material.accelerationSpring = rigid.contactAccelerationSpring;
    }
    material.frictionCombineMode = Physics::combineMode(rigid.frictionCombineMode);
    return std::make_shared<const Physics::Material>(material);
}

/// The body's mass: by its density when above 0, else the marker's mass,
/// else density 1 (a density of 0 or below gives no usable mass).
TmMassProperties massOf(const Physics::ShapeList& shapes, const TmRigidComponent& rigid,
                        ecs::entity source) {
    const Mass::MassProperties unit = Physics::unitMass(shapes);
    if (rigid.densityCustom > 0.0f)
        return Mass::principalProperties(Mass::withDensity(unit, rigid.densityCustom));
    if (const auto* ui = TmRegistry.try_get<TmMarkerUIComponent>(source))
        return Mass::principalProperties(Mass::withMass(unit, std::max(ui->mass, 0.01f)));
    return Mass::principalProperties(unit);
}

/// (count - 1) frames in seconds; a count below 2 never lets the body sleep.
double wakeSeconds(std::int32_t wakeCounter, ecs::entity solver) {
    const auto frames = static_cast<std::uint32_t>(wakeCounter);
    if (frames < 2) return kUnlimited;
    const float frameDuration = TmRegistry.get<TmTimeComponent>(solver).frameDuration;
    const float multiplier = TmRegistry.get<TmSolverComponent>(solver).timeMultiplier;
    return static_cast<float>(static_cast<float>(frames - 1) * frameDuration * multiplier);
}

void settle(Body& body, const TmRigidComponent& rigid, const TmSolverComponent& settings,
            ecs::entity solver, ecs::entity source) {
    body.positionIterations = iterations(rigid.positionIterations, settings.positionIterations);
    body.velocityIterations = iterations(rigid.velocityIterations, settings.velocityIterations);
    body.maxContactImpulse = limitOrUnlimited(rigid.maxContactImpulse);
    body.maxDepenetrationVelocity = limitOrUnlimited(rigid.maxDepenetrationVelocity);
    body.setSleepThreshold(rigid.sleepThreshold);
    body.setWakeCounter(wakeSeconds(rigid.wakeCounter, solver));
    body.setKinematic(rigid.kinematic);
    // As the scene was built: its continuous collision is fixed until the next reset.
    const Physics::Scene* scene = Physics::held<Physics::SceneSlot>(solver);
    body.setContinuousCollision(scene && scene->settings().enableCCD &&
                                body.asksForContinuousCollision());
    const auto* ui = TmRegistry.try_get<TmMarkerUIComponent>(source);
    if (ui && ui->asleep) body.putToSleep();
}

bool usableScale(float s) {
    return std::isfinite(s) && std::abs(s) >= kSmallestMeshScale &&
           std::abs(s) <= kLargestMeshScale;
}

/// The environment's triangle mesh at the scale, as its one shape.
std::shared_ptr<const Physics::ShapeList>
meshShape(const Physics::TriangleMesh& mesh, std::shared_ptr<const void> keep,
          std::shared_ptr<const Physics::Material> material, const TmRigidComponent& rigid,
          float s) {
    Physics::ShapeRecord record;
    record.material = std::move(material);
    record.contactOffset =
        Physics::kToleranceLength * rigid.thickness / (rigid.useSceneScaleForThickness ? s : 1.0f);
    if (rigid.collisionGroup > 0)
        record.simulationFilter.word2 = static_cast<std::uint32_t>(rigid.collisionGroup);
    record.simulationFilter.word3 = rigid.collide ? Physics::kCollideBit : 0u;
    record.source = std::move(keep);
    auto shapes = std::make_shared<Physics::ShapeList>();
    shapes->add(std::make_unique<btScaledBvhTriangleMeshShape>(mesh.shape(), btVector3(s, s, s)),
                std::move(record));
    return shapes;
}

template <typename Create>
void walk(ecs::entity solver, TmArchetype archetype, Create create) {
    auto* slot = TmRegistry.try_get<Physics::SceneSlot>(solver);
    if (!slot || !*slot) return;
    for (const ecs::entity member : Scene::findMembers(solver, archetype, false))
        if (Scene::valid(member) && Scene::isEnabled(member)) create(**slot, member);
}

}  // namespace

std::shared_ptr<Body> dynamicRigidCreate(ecs::entity solver, ecs::entity marker,
                                         ecs::entity source) {
    TmStatus status = TmStatus::kSuccess;
    const Math::Matrix4d& rest = Scene::restMatrix(marker, solver, &status);
    if (status != TmStatus::kSuccess) return nullptr;
    const TmSolverComponent& settings = TmRegistry.get<TmSolverComponent>(solver);
    const btTransform pose = physicsPose(rest, settings.sceneScale);
    const TmRigidComponent& rigid = TmRegistry.get<TmRigidComponent>(source);

    auto& material = emplaceMissing<Physics::MaterialSlot>(marker);
    material = Physics::MaterialSlot(dynamicMaterial(rigid));
    auto shapes = std::make_shared<const Physics::ShapeList>(
        geometry::createShapes(source, material.shared(), settings.sceneScale));
    emplaceMissing<Physics::ShapeListSlot>(marker) = Physics::ShapeListSlot(shapes);
    std::shared_ptr<Body> body;
    try {
        if (!shapes->empty())
            body = std::make_shared<Body>(marker, shapes, massOf(*shapes, rigid, source), pose);
    } catch (const std::invalid_argument&) {
        // No volume to give a mass to.
    }
    if (!body) {
        log(TmLoggingLevel::kWarning)
            << "dynamicRigidCreate(): " << source << ".type:"
            << EnumNames::name(TmRegistry.get<TmGeometryDescriptionComponent>(source).type)
            << " could not be created!" << std::endl;
        return nullptr;
    }
    settle(*body, rigid, settings, solver, source);
    return body;
}

std::shared_ptr<Body> staticRigidCreate(ecs::entity solver, ecs::entity environment,
                                        ecs::entity source) {
    const float s = TmRegistry.get<TmSolverComponent>(solver).sceneScale;
    const auto* rigid = TmRegistry.try_get<TmRigidComponent>(source);
    const auto* mesh = TmRegistry.try_get<Physics::TriangleMeshSlot>(environment);
    auto& material = emplaceMissing<Physics::MaterialSlot>(environment);
    if (rigid)
        material =
            Physics::MaterialSlot(std::make_shared<const Physics::Material>(surfaceOf(*rigid)));
    if (!rigid || !mesh || !*mesh || !usableScale(s)) {
        log(TmLoggingLevel::kWarning)
            << "staticRigidCreate(): Static mesh failed: " << environment << std::endl;
        return nullptr;
    }
    const btTransform pose = physicsPose(Scene::restMatrix(environment, solver), s);
    auto shape = meshShape(**mesh, mesh->shared(), material.shared(), *rigid, s);
    emplaceMissing<Physics::ShapeSlot>(environment) = Physics::ShapeSlot(shape);
    return std::make_shared<Body>(environment, std::move(shape), TmMassProperties{}, pose);
}

void initDynamicComponents(ecs::entity solver) {
    walk(solver, TmArchetype::kMarker, [solver](Physics::Scene& scene, ecs::entity marker) {
        auto& slot = emplaceMissing<Physics::DynamicBodySlot>(marker);
        if (!slot) slot = Physics::DynamicBodySlot(dynamicRigidCreate(solver, marker, marker));
        if (!slot) {
            log(TmLoggingLevel::kWarning)
                << "initDynamicComponents(): Rigid for " << marker << " failed" << std::endl;
            return;
        }
        scene.add(*slot);
        scene.requestIterations(slot->positionIterations);
        log(TmLoggingLevel::kTrace)
            << "initDynamicComponents(): Created dynamic rigid for " << marker << std::endl;
    });
}

void initStaticComponents(ecs::entity solver) {
    walk(solver, TmArchetype::kEnvironment, [solver](Physics::Scene& scene, ecs::entity e) {
        auto& slot = emplaceMissing<Physics::StaticBodySlot>(e);
        slot = Physics::StaticBodySlot(staticRigidCreate(solver, e, e));
        if (!slot) {
            log(TmLoggingLevel::kWarning)
                << "initStaticComponents(): Static rigid for " << e << " failed" << std::endl;
            return;
        }
        scene.add(*slot);
        log(TmLoggingLevel::kTrace)
            << "initStaticComponents(): Created static rigid for " << e << std::endl;
    });
}

}  // namespace Tumbra::rigid
