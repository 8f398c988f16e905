#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "core/buffers/buffer_component.h"
#include "core/components/color_component.h"
#include "core/components/convex_decomposition_component.h"
#include "core/components/drawable_component.h"
#include "core/components/drive_component.h"
#include "core/components/geometry_description_component.h"
#include "core/components/joint_component.h"
#include "core/components/limit_component.h"
#include "core/components/lod_component.h"
#include "core/components/marker_ui_component.h"
#include "core/components/order_component.h"
#include "core/components/origin_component.h"
#include "core/components/parent_component.h"
#include "core/components/rigid_component.h"
#include "core/components/root_component.h"
#include "core/components/scale_component.h"
#include "core/components/solver_component.h"
#include "core/context/name_component.h"
#include "core/context/registry.h"
#include "core/host/host_interface.h"
#include "core/logging/output_streams.h"
#include "core/main/singletons.h"
#include "core/shared/archetype_component.h"
#include "scene/connections/member_caches.h"
#include "scene/serialise/document_writer.h"

using namespace Tumbra;

namespace {

constexpr int kMarkers = 1000;

/// Every entity exports.
class ExportAllHost : public Host::Interface {
public:
    bool hasProperty(ecs::entity, const std::string&) override { return true; }
    bool getBoolean(ecs::entity, const std::string&) const override { return true; }
};

ecs::entity named(TmArchetype archetype, const std::string& name) {
    const ecs::entity entity = TmRegistry.create();
    TmRegistry.emplace<TmArchetypeComponent>(entity, archetype);
    TmRegistry.emplace<TmNameComponent>(entity, name, "|" + name, name);
    return entity;
}

/// A solver with 1,000 markers carrying the components a marker writes,
/// built once per process.
void buildScene() {
    static bool built = false;
    if (built) return;
    built = true;
    static ExportAllHost host;
    Context::createSingletons();
    Host::setInterface(&host);
    // Markers made by hand have no membership connections: their rest step
    // warns, into a stream that discards.
    setLoggingErrorStream(_TmDebug());
    const ecs::entity solver = named(TmArchetype::kSolver, "solver");
    TmRegistry.emplace<TmSolverComponent>(solver);
    TmRegistry.emplace<TmAnimationBufferComponent>(solver);
    ecs::entity parent = ecs::null;
    for (int i = 0; i < kMarkers; ++i) {
        const ecs::entity marker = named(TmArchetype::kMarker, "marker" + std::to_string(i));
        TmRegistry.emplace<TmSceneComponent>(marker, solver);
        TmRegistry.emplace<TmGroupComponent>(marker);
        TmRegistry.emplace<TmRootComponent>(marker);
        TmRegistry.emplace<TmOrderComponent>(marker, i);
        TmRegistry.emplace<TmDrawableComponent>(marker);
        TmRegistry.emplace<TmColorComponent>(marker);
        TmRegistry.emplace<TmParentComponent>(marker, parent);
        TmRegistry.emplace<TmScaleComponent>(marker);
        TmRegistry.emplace<TmOriginComponent>(marker);
        TmRegistry.emplace<TmRigidComponent>(marker);
        TmRegistry.emplace<TmGeometryDescriptionComponent>(marker).rotation = {0.1 * i, 0.2, 0.3};
        TmRegistry.emplace<TmConvexDecompositionComponent>(marker);
        TmRegistry.emplace<TmJointComponent>(marker, parent, marker);
        TmRegistry.emplace<TmDriveComponent>(marker);
        TmRegistry.emplace<TmLimitComponent>(marker);
        TmRegistry.emplace<TmLodComponent>(marker);
        TmRegistry.emplace<TmMarkerUIComponent>(marker).mass =
            1.0f + 0.001f * static_cast<float>(i);
        parent = marker;
    }
}

/// The numbers of a parsed document, counted over every value.
std::int64_t countNumbers(const rapidjson::Value& value) {
    if (value.IsNumber()) return 1;
    std::int64_t count = 0;
    if (value.IsArray())
        for (const auto& element : value.GetArray()) count += countNumbers(element);
    if (value.IsObject())
        for (const auto& member : value.GetObject()) count += countNumbers(member.value);
    return count;
}

// The whole document of the scene, pre-export events included.
void BM_SerialiseSceneOf1000Markers(benchmark::State& state) {
    buildScene();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = Serialise::toJson(false, false, false);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes) * state.iterations());
    state.counters["document_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SerialiseSceneOf1000Markers)->Unit(benchmark::kMillisecond);

// The compact raw writer on as many doubles as the scene document holds.
void BM_RawWriterSameNumbers(benchmark::State& state) {
    buildScene();
    rapidjson::Document document;
    document.Parse(Serialise::toJson(false, false, false).c_str());
    const std::int64_t numbers = countNumbers(document);
    std::size_t bytes = 0;
    for (auto _ : state) {
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        writer.StartArray();
        for (std::int64_t i = 0; i < numbers; ++i)
            writer.Double(0.001 * static_cast<double>(i % 1000) + 1.0);
        writer.EndArray();
        bytes = buffer.GetSize();
        benchmark::DoNotOptimize(buffer.GetString());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes) * state.iterations());
    state.counters["numbers"] = static_cast<double>(numbers);
}
BENCHMARK(BM_RawWriterSameNumbers)->Unit(benchmark::kMillisecond);

}  // namespace
