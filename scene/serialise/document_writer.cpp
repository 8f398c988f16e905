#include "scene/serialise/document_writer.h"

#include <chrono>
#include <cstdint>
#include <vector>

#include "core/buffers/buffer_component.h"
#include "core/components/export_message_component.h"
#include "core/components/solver_component.h"
#include "core/context/linear_unit.h"
#include "core/context/registry.h"
#include "core/context/stopwatch.h"
#include "core/context/up_axis.h"
#include "core/context/viewport_picture.h"
#include "core/events/events.h"
#include "core/events/scene_events.h"
#include "core/version.h"
#include "scene/serialise/animation_writer.h"
#include "scene/serialise/component_writers.h"
#include "scene/serialise/current_components.h"
#include "scene/serialise/entity_writer.h"
#include "scene/serialise/export_rules.h"
#include "scene/serialise/value_writers.h"

namespace Tumbra::Serialise {

void emitPreExport() {
    const ecs::storage<TmExportMessageComponent>* tagged =
        TmRegistry.find_storage<TmExportMessageComponent>();
    if (!tagged) return;
    for (std::size_t pos = tagged->size(); pos; pos = std::min(pos - 1, tagged->size()))
        TmEmit<TmPreExportEvent>(tagged->at(pos - 1));
}

namespace {

void writeContext(JsonWriter& writer) {
    writer.Key("context");
    writer.StartObject();
    writer.Key("LinearUnit");
    writer << TmGlobals->get<TmLinearUnit>();
    writer.EndObject();
}

void writeEntities(JsonWriter& writer, const std::vector<ecs::entity>& entities) {
    writer.Key("entities");
    writer.StartObject();
    for (ecs::entity entity : entities) {
        writer.Key(entityToString(entity).c_str());
        writeEntity(writer, entity);
    }
    writer.EndObject();
}

void writeAnimation(JsonWriter& writer, const std::vector<ecs::entity>& entities) {
    writer.Key("animation");
    writer.StartObject();
    for (ecs::entity entity : entities) {
        if (!TmRegistry.all_of<TmSolverComponent>(entity)) continue;
        writer.Key(entityToString(entity).c_str());
        writer.StartArray();
        for (const TmAnimationSample& sample :
             TmRegistry.get<TmAnimationBufferComponent>(entity).samples)
            writer << sample;
        writer.EndArray();
    }
    writer.EndObject();
}

unsigned unixSeconds() {
    const auto micro = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    return static_cast<unsigned>(static_cast<double>(micro.count()) / 1e6);
}

void writeInfo(JsonWriter& writer, std::size_t count, const Stopwatch& stopwatch) {
    const unsigned timestamp = unixSeconds();
    writer.Key("info");
    writer.StartObject();
    member(writer, "tumbraVersion", std::string(kVersion));
    member(writer, "upAxis", isZAxisUp() ? "z" : "y");
    member(writer, "entitiesCount", static_cast<unsigned>(count));
    member(writer, "registrySize", static_cast<unsigned>(TmRegistry.size()));
    member(writer, "registryAlive", static_cast<unsigned>(TmRegistry.alive()));
    member(writer, "timestamp", timestamp);
    member(writer, "serialisationTimeMs", stopwatch.ms());
    writer.EndObject();
}

constexpr int kThumbnailWidth = 512;

/// The viewport as Base64 PNG text; empty while no renderer runs, as for a
/// failed render.
std::string thumbnail() {
    std::string text;
    const TmViewportPicture* picture = TmGlobals->find<TmViewportPicture>();
    if (picture && picture->render && picture->render(text, kThumbnailWidth) != TmStatus::kSuccess)
        text.clear();
    return text;
}

void writeUi(JsonWriter& writer) {
    writer.Key("ui");
    writer.StartObject();
    member(writer, "filename", "Memory");
    member(writer, "thumbnail", thumbnail());
    writer.EndObject();
}

}  // namespace

void _Serialise(JsonWriter& writer, bool animation, bool, bool) {
    const Stopwatch stopwatch;
    writer.StartObject();
    const std::vector<ecs::entity> entities = exportList();
    member(writer, "schema", "tumbra-1.0");
    writeContext(writer);
    writeEntities(writer, entities);
    if (animation) writeAnimation(writer, entities);
    writeInfo(writer, entities.size(), stopwatch);
    writeUi(writer);
    writer.EndObject();
}

std::string toJson(bool, bool animation, bool) {
    emitPreExport();
    updateWrittenComponents();
    rapidjson::StringBuffer buffer;
    JsonWriter writer(buffer);
    writer.SetIndent(' ', 2);
    _Serialise(writer, animation, false, false);
    return {buffer.GetString(), buffer.GetSize()};
}

}  // namespace Tumbra::Serialise
