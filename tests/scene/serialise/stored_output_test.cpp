#include <gtest/gtest.h>

#include <rapidjson/writer.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "scene/serialise/animation_writer.h"
#include "scene/serialise/component_writers.h"
#include "scene/serialise/entity_writer.h"
#include "tests/core/components/field_checks.h"
#include "tests/scene/serialise/export_fixture.h"

// The writer's output byte for byte against a stored file: every component it
// writes, each field given a value of its own (taken from the member's byte
// offset, so a name paired with another member's value shows), one entity
// carrying them all, and an animation sample. TUMBRA_UPDATE_STORED=1 rewrites
// the file from the current writer; review the difference before keeping it.

namespace {

using namespace Tumbra;
using Serialise::JsonWriter;
using Serialise::operator<<;

const std::string kStoredPath = TUMBRA_TEST_SOURCE_DIR "/scene/serialise/stored/scene_file.json";

/// Two convex meshes of distinct values.
std::vector<TmConvexMeshComponent> convexMeshes() {
    std::vector<TmConvexMeshComponent> meshes(2,
                                              FieldChecks::distinctFields<TmConvexMeshComponent>());
    meshes[1].vertices.push_back({-1.0, -2.0, -3.0});
    return meshes;
}

/// Calls visit(line) for every line of the writer's list.
template <typename Visit>
void forEachWritten(Visit&& visit) {
    std::apply([&](const auto&... line) { (visit(line), ...); }, Serialise::kWrittenComponents);
}

template <typename Line>
using ComponentOf = typename std::remove_cvref_t<Line>::Component;

void writeComponents(JsonWriter& writer) {
    writer.Key("components");
    writer.StartObject();
    forEachWritten([&](const auto& line) {
        using C = ComponentOf<decltype(line)>;
        if constexpr (TmHasFieldTable<C>) {  // the others fail SerialiseComponents
            writer.Key(line.key);
            writer << FieldChecks::distinctFields<C>();
        }
    });
    writer.Key("ConvexMeshComponents as a list");
    writer << convexMeshes();
    writer.EndObject();
}

/// One entity carrying every listed component and a list of convex meshes.
ecs::entity entityWithAll() {
    const ecs::entity entity = TmRegistry.create();
    forEachWritten([&](const auto& line) {
        using C = ComponentOf<decltype(line)>;
        if constexpr (TmHasFieldTable<C>)
            TmRegistry.emplace<C>(entity, FieldChecks::distinctFields<C>());
    });
    TmRegistry.emplace<std::vector<TmConvexMeshComponent>>(entity, convexMeshes());
    return entity;
}

/// A sample with one entry in every map the writer writes.
TmAnimationSample animationSample() {
    const ecs::entity member = ecs::make_entity(5, 2);
    TmAnimationSample sample;
    TmTransformComponent& transform = sample.transforms[member];
    transform.matrix[3] = Math::Vector4d(1.5, -2.0, 3.25, 1.0);
    transform.matrix[0] = Math::Vector4d(0.0, 1.0, 0.0, 0.0);
    transform.matrix[1] = Math::Vector4d(-1.0, 0.0, 0.0, 0.0);
    sample.drives[member] = FieldChecks::distinctFields<TmDriveComponent>();
    sample.limits[member] = FieldChecks::distinctFields<TmLimitComponent>();
    sample.distanceJoints[member] = FieldChecks::distinctFields<TmDistanceJointComponent>();
    sample.jointAnimations[member] = FieldChecks::distinctFields<TmJointAnimation>();
    return sample;
}

std::string storedText() {
    std::ifstream in(kStoredPath, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string compact(const rapidjson::Value& value) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    return buffer.GetString();
}

/// Each path below `at` where the two documents differ, with both values.
void differences(const rapidjson::Value& stored, const rapidjson::Value& written,
                 const std::string& at, std::vector<std::string>& found) {
    if (stored.IsObject() && written.IsObject()) {
        for (auto it = stored.MemberBegin(); it != stored.MemberEnd(); ++it) {
            const std::string path = at + "." + it->name.GetString();
            if (!written.HasMember(it->name))
                found.push_back(path + ": not written");
            else
                differences(it->value, written[it->name], path, found);
        }
        for (auto it = written.MemberBegin(); it != written.MemberEnd(); ++it)
            if (!stored.HasMember(it->name))
                found.push_back(at + "." + it->name.GetString() + ": not stored");
        return;
    }
    if (stored.IsArray() && written.IsArray() && stored.Size() == written.Size()) {
        for (rapidjson::SizeType i = 0; i < stored.Size(); ++i)
            differences(stored[i], written[i], at + "[" + std::to_string(i) + "]", found);
        return;
    }
    if (stored != written)
        found.push_back(at + ": stored " + compact(stored) + ", written " + compact(written));
}

class SerialiseStoredOutput : public ExportFixture {};

TEST_F(SerialiseStoredOutput, EveryComponentEntityAndSampleAsStored) {
    const ecs::entity entity = entityWithAll();
    const std::string text = writtenText([&](JsonWriter& writer) {
                                 writer.StartObject();
                                 writeComponents(writer);
                                 writer.Key("entity");
                                 Serialise::writeEntity(writer, entity);
                                 writer.Key("animationSample");
                                 writer << animationSample();
                                 writer.EndObject();
                             }) +
                             "\n";
    if (std::getenv("TUMBRA_UPDATE_STORED")) {
        std::ofstream(kStoredPath, std::ios::binary) << text;
        GTEST_SKIP() << "rewrote " << kStoredPath;
    }
    const std::string stored = storedText();
    ASSERT_FALSE(stored.empty()) << kStoredPath << " is missing";
    if (text == stored) return;
    std::vector<std::string> found;
    differences(parsed(stored), parsed(text), "", found);
    std::string report;
    for (std::size_t i = 0; i < found.size() && i < 20; ++i) report += "\n  " + found[i];
    std::size_t line = 1;
    for (std::size_t i = 0; i < text.size() && i < stored.size() && text[i] == stored[i]; ++i)
        line += text[i] == '\n';
    FAIL() << found.size() << " differences from " << kStoredPath << report
           << "\nfirst differing line: " << line;
}

}  // namespace
