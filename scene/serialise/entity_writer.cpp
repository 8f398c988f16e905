#include "scene/serialise/entity_writer.h"

#include <ostream>
#include <utility>

#include "core/context/registry.h"
#include "core/logging/output_streams.h"
#include "core/shared/archetype_component.h"
#include "scene/archetype/base_components.h"
#include "scene/connections/member_caches.h"
#include "scene/entities/current_scene.h"
#include "scene/entities/entity_printer.h"
#include "scene/serialise/component_writers.h"
#include "scene/serialise/value_writers.h"
#include "scene/transforms/buffer_matrices.h"

namespace Tumbra::Serialise {

namespace {

/// The entity's component, looked up without creating its storage.
template <typename T>
const T* find(ecs::entity entity) {
    return std::as_const(TmRegistry).try_get<T>(entity);
}

template <typename T>
void writeIfPresent(JsonWriter& writer, ecs::entity entity) {
    writeComponent(writer, find<T>(entity));
}

/// A component of one member, written under `key`.
template <typename T>
void writeSingle(JsonWriter& writer, const char* key, const char* name, const T& value) {
    writer.Key(key);
    openComponent(writer, key);
    member(writer, name, value);
    closeComponent(writer);
}

/// The membership caches and the interface switch: one member each.
void writeMembership(JsonWriter& writer, ecs::entity entity) {
    if (const auto* scene = find<TmSceneComponent>(entity))
        writeSingle(writer, "SceneComponent", "entity", scene->entity);
    if (const auto* group = find<TmGroupComponent>(entity))
        writeSingle(writer, "GroupComponent", "entity", group->entity);
    writeIfPresent<TmRootComponent>(writer, entity);
    if (const auto* enabled = find<TmUIEnabledComponent>(entity))
        writeSingle(writer, "EnabledComponent", "value", enabled->value);
}

void writeSubEntities(JsonWriter& writer, ecs::entity entity) {
    if (!TmRegistry.all_of<TmMarkerUIComponent>(entity)) return;
    writer.Key("SubEntitiesComponent");
    openComponent(writer, "SubEntitiesComponent");
    member(writer, "relative", entity);
    member(writer, "absolute", entity);
    closeComponent(writer);
}

void writeRest(JsonWriter& writer, ecs::entity marker) {
    const ecs::entity scene = Scene::getScene(marker);
    if (scene == ecs::null) {
        getLoggingErrorStream() << marker << " had no scene, this is unhandled" << std::endl;
        return;
    }
    const TmRestComponent rest{Scene::restMatrix(marker, scene)};
    writeComponent(writer, &rest);
}

}  // namespace

void writeEntity(JsonWriter& writer, ecs::entity entity) {
    writer.StartObject();
    member(writer, "id", entityValue(entity));
    writer.Key("components");
    writer.StartObject();
    writeIfPresent<TmSolverComponent>(writer, entity);
    writeMembership(writer, entity);
    writeIfPresent<TmOrderComponent>(writer, entity);
    writeIfPresent<TmDrawableComponent>(writer, entity);
    writeIfPresent<TmNameComponent>(writer, entity);
    writeIfPresent<TmColorComponent>(writer, entity);
    writeIfPresent<TmCollisionGroupComponent>(writer, entity);
    writeIfPresent<TmCollisionGroupUIComponent>(writer, entity);
    writeIfPresent<TmParentComponent>(writer, entity);
    writeSubEntities(writer, entity);
    writeIfPresent<TmScaleComponent>(writer, entity);
    writeIfPresent<TmOriginComponent>(writer, entity);
    writeIfPresent<TmRigidComponent>(writer, entity);
    writeIfPresent<TmGeometryDescriptionComponent>(writer, entity);
    writeIfPresent<TmConvexDecompositionComponent>(writer, entity);
    writeIfPresent<std::vector<TmConvexMeshComponent>>(writer, entity);
    writeIfPresent<TmJointComponent>(writer, entity);
    writeIfPresent<TmDriveComponent>(writer, entity);
    writeIfPresent<TmLimitComponent>(writer, entity);
    writeIfPresent<TmFixedJointComponent>(writer, entity);
    writeIfPresent<TmFixedJointUIComponent>(writer, entity);
    writeIfPresent<TmDistanceJointComponent>(writer, entity);
    writeIfPresent<TmPinJointComponent>(writer, entity);
    writeIfPresent<TmLodComponent>(writer, entity);
    writeIfPresent<TmPinJointUIComponent>(writer, entity);
    writeIfPresent<TmDistanceJointUIComponent>(writer, entity);
    writeIfPresent<TmSolverUIComponent>(writer, entity);
    writeIfPresent<TmMarkerUIComponent>(writer, entity);
    writeIfPresent<TmGroupUIComponent>(writer, entity);
    writeIfPresent<TmTrackComponent>(writer, entity);
    if (entity == TmArchetype::kMarker) writeRest(writer, entity);
    writer.EndObject();
    writer.EndObject();
}

}  // namespace Tumbra::Serialise
