#include "scene/serialise/entity_writer.h"

#include <optional>
#include <ostream>
#include <type_traits>
#include <utility>

#include "core/context/registry.h"
#include "core/context/solver_settings_reader.h"
#include "core/logging/output_streams.h"
#include "core/shared/archetype_component.h"
#include "scene/archetype/base_components.h"
#include "scene/connections/member_caches.h"
#include "scene/entities/current_scene.h"
#include "scene/entities/entity_printer.h"
#include "scene/serialise/component_writers.h"
#include "scene/serialise/export_rules.h"
#include "scene/serialise/value_writers.h"
#include "scene/transforms/buffer_matrices.h"

namespace Tumbra::Serialise {

namespace {

/// A solver's components as written: copies holding its settings as its
/// properties give them now.
struct SolverSettings {
    TmSolverComponent simulation;
    TmSolverUIComponent ui;
};

/// The settings of a solver, when the solver archetype reads them; none for
/// any other entity.
std::optional<SolverSettings> solverSettings(ecs::entity entity) {
    const TmSolverSettingsReader* reader = TmGlobals->find<TmSolverSettingsReader>();
    const auto* simulation = std::as_const(TmRegistry).try_get<TmSolverComponent>(entity);
    const auto* ui = std::as_const(TmRegistry).try_get<TmSolverUIComponent>(entity);
    if (!reader || !reader->read || !simulation || !ui || !writerHostInstalled())
        return std::nullopt;
    SolverSettings settings{*simulation, *ui};
    reader->read(entity, settings.simulation, settings.ui);
    return settings;
}

/// The entity's component, looked up without creating its storage; a
/// solver's settings from `settings` when given.
template <typename T>
const T* find(ecs::entity entity, const std::optional<SolverSettings>& settings) {
    if constexpr (std::is_same_v<T, TmSolverComponent>) {
        if (settings) return &settings->simulation;
    } else if constexpr (std::is_same_v<T, TmSolverUIComponent>) {
        if (settings) return &settings->ui;
    }
    return std::as_const(TmRegistry).try_get<T>(entity);
}

/// The components the entity has, in the order given.
template <typename... T>
void writeIfPresent(JsonWriter& writer, ecs::entity entity,
                    const std::optional<SolverSettings>& settings) {
    (writeComponent(writer, find<T>(entity, settings)), ...);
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
    const std::optional<SolverSettings> settings = solverSettings(entity);
    writeIfPresent<TmSolverComponent, TmSceneComponent, TmGroupComponent, TmRootComponent,
                   TmUIEnabledComponent, TmOrderComponent, TmDrawableComponent, TmNameComponent,
                   TmColorComponent, TmCollisionGroupComponent, TmCollisionGroupUIComponent,
                   TmParentComponent>(writer, entity, settings);
    writeSubEntities(writer, entity);
    writeIfPresent<TmScaleComponent, TmOriginComponent, TmRigidComponent,
                   TmGeometryDescriptionComponent, TmConvexDecompositionComponent,
                   std::vector<TmConvexMeshComponent>, TmJointComponent, TmDriveComponent,
                   TmLimitComponent, TmFixedJointComponent, TmFixedJointUIComponent,
                   TmDistanceJointComponent, TmPinJointComponent, TmLodComponent,
                   TmPinJointUIComponent, TmDistanceJointUIComponent, TmSolverUIComponent,
                   TmMarkerUIComponent, TmGroupUIComponent, TmTrackComponent>(writer, entity,
                                                                              settings);
    if (entity == TmArchetype::kMarker) writeRest(writer, entity);
    writer.EndObject();
    writer.EndObject();
}

}  // namespace Tumbra::Serialise
