#include "core/api/physics.h"

#include <limits>

#include "simulation/dispatch/physics_system.h"

using Tumbra::ecs::entity;
namespace PhysicsSystem = Tumbra::PhysicsSystem;

TmStatus TmPhysicsReset(entity solver) {
    return PhysicsSystem::reset(solver);
}

TmStatus TmPhysicsRestore(entity solver, int frame) {
    return PhysicsSystem::restore(solver, frame);
}

TmStatus TmPhysicsSimulate(entity solver, int frame) {
    return PhysicsSystem::simulate(solver, frame);
}

TmStatus TmPhysicsFetch(entity solver, int frame) {
    return PhysicsSystem::fetch(solver, frame);
}

TmStatus TmPhysicsSnapToAnimation(entity solver) {
    return PhysicsSystem::snapToAnimation(solver);
}

TmRaycastHit TmPhysicsRaycast(entity solver, const Tumbra::Math::Vector3d& origin,
                              const Tumbra::Math::Vector3d& direction) {
    return PhysicsSystem::raycast(solver, origin, direction, std::numeric_limits<float>::max());
}

Tumbra::Math::Matrix4d TmPhysicsGetMatrix(entity e, TmStatus* status) {
    return PhysicsSystem::getMatrix(e, status);
}

Tumbra::Math::Vector3d TmPhysicsGetCenterOfMass(entity e, TmStatus* status) {
    return PhysicsSystem::getCenterOfMass(e, status);
}

bool TmPhysicsIsKinematic(entity e) {
    return PhysicsSystem::isKinematic(e);
}

double TmPhysicsGetMass(entity e) {
    return PhysicsSystem::getMass(e);
}

Tumbra::Math::Vector3d TmPhysicsGetAngularMass(entity e) {
    return PhysicsSystem::getAngularMass(e);
}
