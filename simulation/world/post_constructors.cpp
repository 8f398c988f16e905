#include "simulation/world/post_constructors.h"

#include "core/context/emplace_each.h"
#include "core/shared/archetype_component.h"
#include "simulation/cooking/cooked_convex_mesh.h"
#include "simulation/handles/slots.h"

namespace Tumbra::PhysXSystem {

void postConstructor(ecs::entity entity) {
    if (entity == TmArchetype::kNote) emplaceEach<Physics::D6JointSlot>(entity);
}

void scenePostConstructor(ecs::entity solver) {
    emplaceEach<Physics::SceneSlot>(solver);
}

void rigidPostConstructor(ecs::entity marker) {
    emplaceEach<Physics::DynamicBodySlot, Physics::MaterialSlot, Physics::D6JointSlot,
                Physics::ShapeListSlot, ConvexMeshList>(marker);
}

void environmentPostConstructor(ecs::entity environment) {
    emplaceEach<Physics::ShapeSlot, Physics::TriangleMeshSlot, Physics::StaticBodySlot,
                Physics::MaterialSlot>(environment);
}

void groupPostConstructor(ecs::entity group) {
    emplaceEach<Physics::AggregateSlot>(group);
}

void distanceConstraintPostConstructor(ecs::entity entity) {
    emplaceEach<Physics::DistanceJointSlot>(entity);
}

void fixedConstraintPostConstructor(ecs::entity entity) {
    emplaceEach<Physics::FixedJointSlot>(entity);
}

void pinConstraintPostConstructor(ecs::entity entity) {
    emplaceEach<Physics::D6JointSlot, Physics::DynamicBodySlot>(entity);
}

}  // namespace Tumbra::PhysXSystem
