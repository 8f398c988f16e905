#include "simulation/dispatch/physics_system.h"

#include <array>
#include <cmath>

#include "core/components/solver_component.h"
#include "core/context/registry.h"
#include "core/logging/output_streams.h"
#include "core/shared/archetype_component.h"
#include "scene/entities/current_scene.h"
#include "scene/frames/frames.h"
#include "scene/states/entity_state.h"
#include "simulation/bullet/cooking/cook_components.h"
#include "simulation/dispatch/backend.h"
#include "simulation/queries/queries.h"
#include "simulation/queries/raycast.h"
#include "simulation/world/fetch_restore.h"
#include "simulation/world/stepping.h"
#include "wbc/system/rbdyn_system.h"
#include "wbc/system/wbc_system.h"

namespace Tumbra::PhysicsSystem {

namespace {

/// A marker or a piece: the entities with a body whose mass is asked for.
bool hasMass(ecs::entity entity) {
    return entity == (TmArchetype::kMarker | TmArchetype::kPiece);
}

template <typename Value, typename Query>
Value massQuery(ecs::entity entity, TmStatus* status, Query query) {
    if (hasMass(entity)) return query(entity);
    if (status) *status = TmStatus::kFailure;
    return Value(0.0);
}

}  // namespace

const char* solverTypeName(std::int16_t type) {
    static constexpr std::array<const char*, 6> kNames = {"NoSimulation", "PGS",        "TGS",
                                                          "ODEQuickstep", "ODEDantzig", "Reserved"};
    if (type >= -1 && type <= 4) return kNames[static_cast<std::size_t>(type + 1)];
    return type == 5 ? "Jolt" : "Unknown";
}

bool isPhysXSolver(ecs::entity solver) {
    return backendOf(solver).scene;
}

TmStatus reset(ecs::entity solver) {
    backendOf(solver).reset(solver);
    return TmStatus::kSuccess;
}

TmStatus simulate(ecs::entity solver, std::int32_t frame) {
    if (!Scene::recordable("simulate", frame)) return TmStatus::kInvalid;
    backendOf(solver).simulate(solver, frame);
    return TmStatus::kSuccess;
}

TmStatus fetch(ecs::entity solver, std::int32_t frame) {
    if (!Scene::recordable("fetch", frame)) return TmStatus::kInvalid;
    backendOf(solver).fetch(solver, frame);
    return TmStatus::kSuccess;
}

TmStatus restore(ecs::entity solver, std::int32_t frame) {
    if (!Scene::recordable("restore", frame)) return TmStatus::kInvalid;
    backendOf(solver).restore(solver, frame);
    return TmStatus::kSuccess;
}

TmStatus resetModels(ecs::entity solver) {
    return RBDynSystem::reset(solver);
}

void characterPostConstructor(ecs::entity entity) {
    RBDynSystem::postConstructor(entity);
    WBCSystem::postConstructor(entity);
}

void eefChanged(ecs::entity endEffector) {
    WBCSystem::eefChanged(endEffector);
}

TmStatus snapToAnimation(ecs::entity solver) {
    PhysXSystem::snapToAnimation(solver);
    return TmStatus::kSuccess;
}

TmStatus cookConvexMeshComponents(ecs::entity marker) {
    PhysXSystem::cookConvexMeshComponents(marker);
    return TmStatus::kSuccess;
}

TmStatus updateInitialState(ecs::entity solver) {
    return PhysXSystem::updateInitialState(solver);
}

TmStatus updateRigid(ecs::entity marker, ecs::entity solver) {
    if (backendOf(solver).buildsBodies) {
        (void)PhysXSystem::updateRigid(marker, solver);
    } else if (std::ostream* warning = _TmWarning()) {
        *warning << "updateRigid not yet implemented for "
                 << solverTypeName(
                        static_cast<std::int16_t>(TmRegistry.get<TmSolverComponent>(solver).type))
                 << "\n";
    }
    return TmStatus::kSuccess;
}

Math::Vector3d getCenterOfMass(ecs::entity entity, TmStatus* status) {
    return massQuery<Math::Vector3d>(entity, status, &PhysXSystem::getCenterOfMass);
}

double getMass(ecs::entity entity, TmStatus* status) {
    return massQuery<double>(entity, status, &PhysXSystem::getMass);
}

Math::Vector3d getAngularMass(ecs::entity entity, TmStatus* status) {
    return massQuery<Math::Vector3d>(entity, status, &PhysXSystem::getAngularMass);
}

Math::Matrix4d getMatrix(ecs::entity entity, TmStatus* status) {
    const std::vector<ecs::entity> solvers = Scene::getScenes(entity);
    if (solvers.empty()) return Math::Matrix4d(1.0);
    if (!Scene::valid(solvers.front())) {
        if (status) *status = TmStatus::kFailure;
        return Math::Matrix4d(1.0);
    }
    return isPhysXSolver(solvers.front()) ? PhysXSystem::getMatrix(entity) : Math::Matrix4d(1.0);
}

bool isSameScene(ecs::entity a, ecs::entity b) {
    return PhysXSystem::isSameScene(a, b);
}

bool isKinematic(ecs::entity entity) {
    return PhysXSystem::isKinematic(entity);
}

void updateDrive(ecs::entity marker, const TmDriveComponent& drive, const Math::Matrix4d* parent,
                 float scale) {
    PhysXSystem::updateDrive(marker, drive, parent, scale);
}

TmRaycastHit raycast(ecs::entity solver, const Math::Vector3d& origin,
                     const Math::Vector3d& direction, float distance) {
    const double inverse = 1.0 / std::sqrt(direction.x * direction.x + direction.y * direction.y +
                                           direction.z * direction.z);
    return PhysXSystem::raycast(solver, origin, direction * inverse, distance);
}

TmStatus updateForRaycast(ecs::entity solver, std::int32_t frame) {
    PhysXSystem::updateSceneForRayCast(solver, frame);
    return TmStatus::kSuccess;
}

}  // namespace Tumbra::PhysicsSystem
