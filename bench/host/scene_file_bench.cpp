// The sample host reading scene files of many entities: one solver and copies
// of the compiled-in manikin's markers below it, each copy's hierarchy kept.
// The time per entity must not grow with the entities of the file.
#include <benchmark/benchmark.h>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/bench_status.h"
#include "bench/frame_owning_host.h"
#include "bench/scale_sizes.h"
#include "core/api/lifecycle.h"
#include "core/api/resources.h"
#include "core/api/scene_states.h"
#include "core/host/host_interface.h"
#include "scene_file.h"

namespace {

using Tumbra::ecs::entity;

/// A host of its own frame that opens scene files as the sample host does.
class OpeningHost : public FrameOwningHost {
public:
    entity openScene(std::string fname) override { return Sample::openSceneFile(*this, fname); }
};

OpeningHost& host() {
    static OpeningHost made;
    static const bool started = (requireSuccess(TmInit(&made, TmContextState::kIdle)), true);
    (void)started;
    return made;
}

using Value = rapidjson::Value;

/// Points the entity member of the component at another key's entity.
void refer(Value& components, const char* component, unsigned key) {
    if (!components.HasMember(component)) return;
    components[component]["members"]["entity"]["value"].SetUint(key);
}

/// The manikin's solver and enough copies of its markers for that many
/// entities, as a file's text.
std::string manyEntities(int count) {
    rapidjson::Document manikin;
    manikin.Parse(TmResourceGetString("manikin.tmb").c_str());
    rapidjson::Document out;
    out.SetObject();
    auto& a = out.GetAllocator();
    out.AddMember("schema", "tumbra-1.0", a);
    Value entities(rapidjson::kObjectType);
    std::vector<const Value*> markers;
    unsigned solver = 0;
    for (auto& member : manikin["entities"].GetObject()) {
        const Value& components = member.value["components"];
        if (components.HasMember("SolverComponent") && solver == 0)
            solver = member.value["id"].GetUint();
        if (components.HasMember("MarkerUIComponent")) markers.push_back(&member.value);
    }
    entities.AddMember(Value(std::to_string(solver).c_str(), a),
                       Value(manikin["entities"][std::to_string(solver).c_str()], a), a);
    const unsigned first = markers.front()->operator[]("id").GetUint();
    for (int i = 1; i < count; ++i) {
        const unsigned copy = unsigned(i - 1) / unsigned(markers.size());
        const Value& from = *markers[std::size_t(i - 1) % markers.size()];
        const unsigned base = 1000 + copy * 100;
        const unsigned key = base + from["id"].GetUint() - first;
        Value entity(from, a);
        Value& components = entity["components"];
        const unsigned parent =
            components["ParentComponent"]["members"]["entity"]["value"].GetUint();
        refer(components, "ParentComponent", parent == solver ? solver : base + parent - first);
        const std::string name =
            std::string(components["NameComponent"]["members"]["value"].GetString()) +
            std::to_string(copy);
        components["NameComponent"]["members"]["value"].SetString(name.c_str(), a);
        entity["id"].SetUint(key);
        entities.AddMember(Value(std::to_string(key).c_str(), a), entity, a);
    }
    out.AddMember("entities", entities, a);
    rapidjson::StringBuffer text;
    rapidjson::Writer<rapidjson::StringBuffer> writer(text);
    out.Accept(writer);
    return text.GetString();
}

void BM_ReadSceneFile(benchmark::State& state) {
    OpeningHost& h = host();
    const auto count = static_cast<int>(state.range(0));
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("tumbra_bench_" + std::to_string(count) + ".tmb");
    std::ofstream(path) << manyEntities(count);
    for (auto _ : state) {
        state.PauseTiming();
        requireSuccess(TmSceneClear());
        state.ResumeTiming();
        if (h.openScene(path.string()) == Tumbra::ecs::null) state.SkipWithError("not read");
    }
    std::filesystem::remove(path);
    state.counters["entities"] = count;
    state.counters["us_per_entity"] = benchmark::Counter(
        1e-6 * count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ReadSceneFile)->Apply(scaleSizes);

}  // namespace
