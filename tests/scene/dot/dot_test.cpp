#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "core/api/dot.h"
#include "core/context/name_component.h"
#include "core/context/registry.h"
#include "core/resources/capture_log.h"
#include "core/shared/archetype_component.h"
#include "scene/dot/dot_check.h"
#include "scene/dot/scene_to_dot.h"
#include "scene/graph/graph_context.h"
#include "scene/properties/property_block.h"

namespace fs = std::filesystem;
using DotCheck::expectRenders;
using DotCheck::readFile;

namespace {

class GraphDot : public ::testing::Test {
protected:
    void SetUp() override {
        makeGraphContext();
        folder = DotCheck::scratchFolder();
    }
    void TearDown() override { fs::remove_all(folder); }

    /// An entity with a name, an archetype and an empty property block.
    Tumbra::ecs::entity entity(const std::string& name,
                               TmArchetype archetype = TmArchetype::kMarker) {
        const Tumbra::ecs::entity e = TmRegistry.create();
        TmRegistry.emplace<TmNameComponent>(e, name, "|" + name, name);
        TmRegistry.emplace<TmArchetypeComponent>(e, archetype);
        TmRegistry.emplace<TmPropertyBlock>(e, e);
        return e;
    }

    std::uint64_t property(Tumbra::ecs::entity e, const std::string& name) {
        return TmRegistry.get<TmPropertyBlock>(e).addProperty(name, TmPropertyType::kMatrix4)->node;
    }

    /// The text without its last line, the timing, which must be well formed.
    static std::string withoutTiming(const std::string& text) {
        const std::size_t last = text.rfind('\n', text.size() - 2);
        EXPECT_TRUE(
            std::regex_match(text.substr(last + 1), std::regex("# Computed in [0-9.e-]+ ms\n")))
            << text;
        return text.substr(0, last + 1);
    }

    TmDependencyGraph& dependencyGraph() { return TmGlobals->get<TmDependencyGraph>(); }
    TmSceneGraph& sceneGraph() { return TmGlobals->get<TmSceneGraph>(); }

    CaptureLog log;
    fs::path folder;
};

}  // namespace

TEST_F(GraphDot, EmptyDependencyGraph) {
    const fs::path path = folder / "empty.dot";
    ASSERT_EQ(dependencyGraph().toDot(path), TmStatus::kSuccess);
    EXPECT_EQ(withoutTiming(readFile(path)),
              "# Tumbra Core 2026.03.11\n# 0 vertices\n# 0 edges\ndigraph G {\n"
              "\tnode[style=\"filled\", fillcolor=white];\n}\n");
    expectRenders(path);
}

TEST_F(GraphDot, DependencyGraphDrawsFedPropertiesInTheirEntitysCluster) {
    const auto hip = entity("hip");
    const auto knee = entity("knee");
    const auto input = property(hip, "inputMatrix");
    const auto output = property(hip, "outputMatrix");
    const auto kneeInput = property(knee, "inputMatrix");
    property(knee, "unused");
    EXPECT_EQ(TmStatus::kSuccess, dependencyGraph().connect(input, output));  // inside hip
    EXPECT_EQ(TmStatus::kSuccess,
              dependencyGraph().connect(output, kneeInput));  // from hip to knee

    const fs::path path = folder / "dependencies.dot";
    ASSERT_EQ(TmSceneToDot(path, TmGraphType::kDependencyGraph), TmStatus::kSuccess);
    const std::string o = std::to_string(output);
    const std::string k = std::to_string(kneeInput);
    // The input of hip, fed by nothing, is named nowhere: no label, no
    // cluster line, no edge.
    EXPECT_EQ(
        withoutTiming(readFile(path)),
        "# Tumbra Core 2026.03.11\n# 4 vertices\n# 2 edges\ndigraph G {\n"
        "\tnode[style=\"filled\", fillcolor=white];\n"
        "\t" +
            o +
            " [label=\"outputMatrix\"];\n"
            "\t" +
            k +
            " [label=\"inputMatrix\"];\n"
            "\tsubgraph \"cluster_hip\" {\n\t\tlabel = \"hip\";\n\t\tstyle=\"filled, rounded\";\n"
            "\t\t" +
            o +
            ";\n\t}\n"
            "\tsubgraph \"cluster_knee\" {\n\t\tlabel = \"knee\";\n\t\tstyle=\"filled, rounded\";\n"
            "\t\t" +
            k +
            ";\n\t}\n"
            "\t" +
            o + " -> " + k +
            ";\n"
            "}\n");
    expectRenders(path);
    EXPECT_NE(log.records().find("[Scene] [info] Wrote " + path.string() + "\n"), std::string::npos)
        << log.records();
}

TEST_F(GraphDot, SceneGraphColoursByArchetypeAndMarksGoneEntities) {
    struct Node {
        const char* name;
        TmArchetype archetype;
        const char* color;
    };
    const Node nodes[] = {
        {"solver", TmArchetype::kSolver, "#bbffaa"},
        {"group", TmArchetype::kGroup, "#bbbbff"},
        {"marker", TmArchetype::kMarker, "#eeddff"},
        {"character", TmArchetype::kCharacter, "#bbbbff"},
        {"animationTrack", TmArchetype::kAnimationTrack, "#66dddd"},
        {"animationClip", TmArchetype::kAnimationClip, "#88eeee"},
        {"simulationClip", TmArchetype::kSimulationClip, "#88eeee"},
        {"note", TmArchetype::kNote, "#eeaaff"},
        {"simulationTrack", TmArchetype::kSimulationTrack, "#77aacc"},
        {"camera", TmArchetype::kCamera, "#77aacc"},
        {"quote\"d", TmArchetype::kPiece, "#77aacc"},
    };
    std::string expected = "digraph {\n";
    std::vector<std::uint64_t> ids;
    for (const Node& node : nodes) {
        ids.push_back(sceneGraph().addNode({entity(node.name, node.archetype), nullptr}));
        std::string label = node.name;
        if (label == "quote\"d") label = "quote\\\"d";
        expected += "\t" + std::to_string(ids.back()) + " [label=\"" + label + "\", fillcolor=\"" +
                    node.color + "\", style=\"rounded,filled\", shape=ellipse];\n";
    }
    const Tumbra::ecs::entity gone = TmRegistry.create();
    ids.push_back(sceneGraph().addNode({gone, nullptr}));
    TmRegistry.destroy(gone);
    expected += "\t" + std::to_string(ids.back()) +
                " [label=\"invalid_entity\", style=\"rounded, filled\", shape=ellipse];\n";
    EXPECT_EQ(TmStatus::kSuccess, sceneGraph().setParent(ids[1], ids[0]));
    EXPECT_EQ(TmStatus::kSuccess, sceneGraph().setParent(ids[2], ids[1]));
    EXPECT_EQ(TmStatus::kSuccess, sceneGraph().setParent(ids.back(), ids[1]));
    EXPECT_EQ(TmStatus::kSuccess,
              sceneGraph().enableNode(ids[2], false));  // a disabled edge is written all the same
    for (const auto& [from, to] : {std::pair{0, 1}, {1, 2}, {1, 11}})
        expected += "\t" + std::to_string(ids[from]) + " -> " + std::to_string(ids[to]) +
                    " [style=solid, color=black];\n";
    expected += "}\n";

    const fs::path path = folder / "scene.dot";
    ASSERT_EQ(Tumbra::Scene::toDot(path, TmGraphType::kSceneGraph), TmStatus::kSuccess);
    EXPECT_EQ(readFile(path), expected);
    expectRenders(path);
    // Once from the graph on the default logger, once from the scene.
    EXPECT_NE(log.records().find("[Tumbra] [info] Wrote " + path.string() + "\n"),
              std::string::npos);
    EXPECT_NE(log.records().find("[Scene] [info] Wrote " + path.string() + "\n"),
              std::string::npos);
}

TEST_F(GraphDot, FileThatCannotBeOpenedIsAFailure) {
    const auto hip = entity("hip");
    sceneGraph().addNode({hip, nullptr});
    for (const TmGraphType type : {TmGraphType::kSceneGraph, TmGraphType::kDependencyGraph}) {
        const fs::path path = folder / "missing" / "graph.dot";
        EXPECT_EQ(TmSceneToDot(path, type), TmStatus::kFailure);
        EXPECT_FALSE(fs::exists(path));
        EXPECT_NE(log.records().find("Could not open " + path.string() + " for writing"),
                  std::string::npos);
        EXPECT_EQ(log.records().find("Wrote"), std::string::npos) << log.records();
    }
}

// A path with a NUL byte would be cut short and name another file: refused,
// and nothing is written, neither the path given nor its cut form.
TEST_F(GraphDot, PathHoldingANulByteIsRefused) {
    for (const TmGraphType type : {TmGraphType::kSceneGraph, TmGraphType::kDependencyGraph}) {
        const std::string cut = (folder / "graph").string();
        const fs::path path = cut + std::string("\0.dot", 5);
        EXPECT_EQ(TmSceneToDot(path, type), TmStatus::kFailure);
        EXPECT_TRUE(fs::is_empty(folder));
        EXPECT_NE(
            log.records().find("Refused to write " + cut + "\\0.dot: the path holds a NUL byte"),
            std::string::npos)
            << log.records();
    }
}

// Names with a NUL byte, a quote, a backslash or a newline still make a file
// Graphviz reads, each quoted string on one line.
TEST_F(GraphDot, OddNamesAreEscaped) {
    const struct {
        std::string name;
        std::string written;
    } cases[] = {
        {std::string("odd\0\"name\\", 10), "odd\\\\0\\\"name\\\\"},
        {"two\nlines\n", "two\\nlines\\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        const auto odd = entity(c.name);
        sceneGraph().addNode({odd, nullptr});
        const fs::path path = folder / "odd.dot";
        ASSERT_EQ(TmSceneToDot(path, TmGraphType::kSceneGraph), TmStatus::kSuccess);
        const std::string text = readFile(path);
        EXPECT_EQ(text.find('\0'), std::string::npos);
        EXPECT_NE(text.find("\"" + c.written + "\""), std::string::npos) << text;
        expectRenders(path);
    }
}

TEST_F(GraphDot, ExistingFileIsReplaced) {
    const fs::path path = folder / "old.dot";
    std::ofstream(path)
        << "a much longer text than the graph that replaces it, over several lines\n\n\n\n\n\n";
    ASSERT_EQ(TmSceneToDot(path, TmGraphType::kSceneGraph), TmStatus::kSuccess);
    EXPECT_EQ(readFile(path), "digraph {\n}\n");
}
