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

/// The components the entity has, in the order given.
template <typename... T>
void writeIfPresent(JsonWriter& writer, ecs::entity entity) {
    (writeComponent(writer, find<T>(entity)), ...);
}

/// Both sub-entities of a marker are the marker itself.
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
    writeIfPresent<TmSolverComponent, TmSceneComponent, TmGroupComponent, TmRootComponent,
                   TmUIEnabledComponent, TmOrderComponent, TmDrawableComponent, TmNameComponent,
                   TmColorComponent, TmCollisionGroupComponent, TmCollisionGroupUIComponent,
                   TmParentComponent>(writer, entity);
    writeSubEntities(writer, entity);
    writeIfPresent<TmScaleComponent, TmOriginComponent, TmRigidComponent,
                   TmGeometryDescriptionComponent, TmConvexDecompositionComponent,
                   std::vector<TmConvexMeshComponent>, TmJointComponent, TmDriveComponent,
                   TmLimitComponent, TmFixedJointComponent, TmFixedJointUIComponent,
                   TmDistanceJointComponent, TmPinJointComponent, TmLodComponent,
                   TmPinJointUIComponent, TmDistanceJointUIComponent, TmSolverUIComponent,
                   TmMarkerUIComponent, TmGroupUIComponent, TmTrackComponent>(writer, entity);
    if (entity == TmArchetype::kMarker) writeRest(writer, entity);
    writer.EndObject();
    writer.EndObject();
}

}  // namespace Tumbra::Serialise
