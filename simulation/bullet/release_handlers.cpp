#include "simulation/world/release_handlers.h"

#include "core/context/registry.h"
#include "core/shared/archetype_component.h"
#include "scene/states/tags.h"
#include "simulation/bullet/joint.h"
#include "simulation/cooking/cooked_convex_mesh.h"
#include "simulation/handles/slots.h"

namespace Tumbra::PhysXSystem {

namespace {

template <typename Slot>
void release(ecs::registry& registry, ecs::entity entity) {
    registry.get<Slot>(entity).release();
}

template <typename List>
void releaseAll(ecs::registry& registry, ecs::entity entity) {
    registry.get<List>(entity).clear();
}

void onDestroy_PxShapes(ecs::registry& r, ecs::entity e) {
    release<Physics::ShapeListSlot>(r, e);
}
void onDestroy_PxConvexMeshes(ecs::registry& r, ecs::entity e) {
    releaseAll<ConvexMeshList>(r, e);
}
void onDestroy_PxTriangleMesh(ecs::registry& r, ecs::entity e) {
    release<Physics::TriangleMeshSlot>(r, e);
}
void onDestroy_PxScene(ecs::registry& r, ecs::entity e) {
    release<Physics::SceneSlot>(r, e);
}
void onDestroy_PxAggregate(ecs::registry& r, ecs::entity e) {
    release<Physics::AggregateSlot>(r, e);
}
void onDestroy_PxRigidDynamic(ecs::registry& r, ecs::entity e) {
    release<Physics::DynamicBodySlot>(r, e);
}
void onDestroy_PxRigidStatic(ecs::registry& r, ecs::entity e) {
    release<Physics::StaticBodySlot>(r, e);
}
void onDestroy_PxD6Joint(ecs::registry& r, ecs::entity e) {
    release<Physics::D6JointSlot>(r, e);
}
void onDestroy_PxFixedJoint(ecs::registry& r, ecs::entity e) {
    release<Physics::FixedJointSlot>(r, e);
}
void onDestroy_PxDistanceJoint(ecs::registry& r, ecs::entity e) {
    release<Physics::DistanceJointSlot>(r, e);
}
void onDestroy_PxMaterial(ecs::registry& r, ecs::entity e) {
    release<Physics::MaterialSlot>(r, e);
}
void onDestroy_PxShape(ecs::registry& r, ecs::entity e) {
    release<Physics::ShapeSlot>(r, e);
}
void onDestroy_PxConvexMesh(ecs::registry& r, ecs::entity e) {
    release<Physics::ConvexMeshSlot>(r, e);
}

/// A note about to go stops acting at once.
void onUpdate_TmDestroyComponent(ecs::registry& registry, ecs::entity entity) {
    if (entity != TmArchetype::kNote) return;
    if (const auto* joint = registry.try_get<Physics::D6JointSlot>(entity); joint && *joint)
        (*joint)->disable();
}

/// Connects (with `connect`) or disconnects every release handler, in order.
template <bool kConnect>
void wire() {
    ecs::registry& r = TmRegistry;
    auto onDestroy = [&]<typename Slot, auto Handler>() {
        if constexpr (kConnect)
            r.on_destroy<Slot>().template connect<Handler>();
        else
            r.on_destroy<Slot>().template disconnect<Handler>();
    };
    onDestroy.template operator()<Physics::ShapeListSlot, &onDestroy_PxShapes>();
    onDestroy.template operator()<ConvexMeshList, &onDestroy_PxConvexMeshes>();
    onDestroy.template operator()<Physics::TriangleMeshSlot, &onDestroy_PxTriangleMesh>();
    if constexpr (kConnect) {
        r.on_update<TmDestroyComponent>().connect<&onUpdate_TmDestroyComponent>();
        r.on_construct<TmDestroyComponent>().connect<&onUpdate_TmDestroyComponent>();
    }
    onDestroy.template operator()<Physics::SceneSlot, &onDestroy_PxScene>();
    onDestroy.template operator()<Physics::AggregateSlot, &onDestroy_PxAggregate>();
    onDestroy.template operator()<Physics::DynamicBodySlot, &onDestroy_PxRigidDynamic>();
    onDestroy.template operator()<Physics::StaticBodySlot, &onDestroy_PxRigidStatic>();
    onDestroy.template operator()<Physics::D6JointSlot, &onDestroy_PxD6Joint>();
    onDestroy.template operator()<Physics::FixedJointSlot, &onDestroy_PxFixedJoint>();
    onDestroy.template operator()<Physics::DistanceJointSlot, &onDestroy_PxDistanceJoint>();
    onDestroy.template operator()<Physics::MaterialSlot, &onDestroy_PxMaterial>();
    onDestroy.template operator()<Physics::ShapeSlot, &onDestroy_PxShape>();
    onDestroy.template operator()<Physics::ConvexMeshSlot, &onDestroy_PxConvexMesh>();
}

}  // namespace

void connectReleaseHandlers() {
    wire<true>();
}

void disconnectReleaseHandlers() {
    wire<false>();
}

}  // namespace Tumbra::PhysXSystem
