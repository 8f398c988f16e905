#include "simulation/world/post_constructors.h"

#include "core/context/registry.h"
#include "core/shared/archetype_component.h"
#include "simulation/handles/slots.h"

namespace Tumbra::PhysXSystem {

namespace {

template <typename... Slots>
void addSlots(ecs::entity entity) {
    (TmRegistry.emplace<Slots>(entity), ...);
}

}  // namespace

void postConstructor(ecs::entity entity) {
    if (entity == TmArchetype::kNote) addSlots<Physics::D6JointSlot>(entity);
}

void scenePostConstructor(ecs::entity solver) {
    addSlots<Physics::SceneSlot>(solver);
}

void rigidPostConstructor(ecs::entity marker) {
    addSlots<Physics::DynamicBodySlot, Physics::MaterialSlot, Physics::D6JointSlot,
             Physics::ShapeList, ConvexMeshList>(marker);
}

void environmentPostConstructor(ecs::entity environment) {
    addSlots<Physics::ShapeSlot, Physics::TriangleMeshSlot, Physics::StaticBodySlot,
             Physics::MaterialSlot>(environment);
}

void groupPostConstructor(ecs::entity group) {
    addSlots<Physics::AggregateSlot>(group);
}

void distanceConstraintPostConstructor(ecs::entity entity) {
    addSlots<Physics::DistanceJointSlot>(entity);
}

void fixedConstraintPostConstructor(ecs::entity entity) {
    addSlots<Physics::FixedJointSlot>(entity);
}

void pinConstraintPostConstructor(ecs::entity entity) {
    addSlots<Physics::D6JointSlot, Physics::DynamicBodySlot>(entity);
}

}  // namespace Tumbra::PhysXSystem
