#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/widgets/graph_layout/graph_layout_fixture.h"
#include "widgets/graph_layout/sugiyama_layout.h"

// Whole layouts of a few graphs byte for byte against a stored file. Each
// graph has layers whose order the crossing reduction must settle, with
// equal barycentres among them, so that a change of sweep direction or of
// tie-break moves vertices. TUMBRA_UPDATE_STORED=1 rewrites the file from
// the current layout; review the difference before keeping it.

namespace {

using namespace graph_layout_test;

const std::string kStoredPath = TUMBRA_TEST_SOURCE_DIR "/widgets/graph_layout/stored/layouts.txt";

struct NamedGraph {
    const char* name;
    int vertices;
    edge_list edges;
};

const std::vector<NamedGraph> kGraphs{
    // Two layers: four sources, five targets, crossings both ways.
    {"bipartite", 9, {{0, 6}, {0, 8}, {1, 4}, {1, 7}, {2, 5}, {2, 8}, {3, 4}, {3, 6}}},
    // Three layers wired against their first order.
    {"three layers",
     11,
     {{0, 6},
      {0, 4},
      {1, 3},
      {1, 5},
      {2, 3},
      {2, 6},
      {3, 10},
      {4, 8},
      {4, 7},
      {5, 9},
      {6, 7},
      {6, 10}}},
    // Middle vertices that all hang from both tops: equal barycentres.
    {"ties",
     8,
     {{0, 2},
      {0, 3},
      {0, 4},
      {0, 5},
      {1, 2},
      {1, 3},
      {1, 4},
      {1, 5},
      {5, 6},
      {4, 7},
      {3, 6},
      {2, 7}}},
    // Twenty children of one parent: a layer of equal barycentres longer than
    // a sort keeps in order by itself.
    {"wide ties", 21, {{0, 1},  {0, 2},  {0, 3},  {0, 4},  {0, 5},  {0, 6},  {0, 7},
                       {0, 8},  {0, 9},  {0, 10}, {0, 11}, {0, 12}, {0, 13}, {0, 14},
                       {0, 15}, {0, 16}, {0, 17}, {0, 18}, {0, 19}, {0, 20}}},
    // Five layers whose upper ones settle only when the upward sweep starts
    // at the bottom.
    {"five layers",
     15,
     {{2, 4},
      {3, 4},
      {0, 4},
      {1, 4},
      {2, 5},
      {1, 4},
      {4, 8},
      {5, 6},
      {5, 8},
      {7, 10},
      {8, 11},
      {7, 10},
      {6, 10},
      {8, 10},
      {11, 12},
      {11, 14},
      {10, 13}}},
    // Cycles, a self-loop, parallel and long edges.
    {"mixed", 14, {{0, 8},  {13, 2}, {4, 6}, {2, 8},  {1, 9},  {4, 8}, {13, 10}, {2, 1},
                   {9, 9},  {10, 3}, {5, 1}, {8, 11}, {1, 9},  {0, 9}, {3, 7},   {10, 8},
                   {6, 12}, {5, 7},  {9, 7}, {5, 4},  {3, 12}, {2, 11}}},
};

std::string point(Tumbra::drag::vec2 p) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.3f, %.3f)", p.x, p.y);
    return text;
}

/// Every node and path of the layout, one per line.
std::string layoutText(const NamedGraph& named) {
    const Tumbra::drag::sugiyama_layout layout(make_graph(named.vertices, named.edges));
    std::ostringstream out;
    out << "graph " << named.name << ": " << layout.width() << " x " << layout.height() << "\n";
    for (const Tumbra::drag::node& n : layout.nodes())
        out << "  node " << n.u << " " << point(n.pos) << " size " << n.size << "\n";
    for (const Tumbra::drag::path& p : layout.paths()) {
        out << "  path " << p.from << (p.bidirectional ? " <-> " : " -> ") << p.to << ":";
        for (const Tumbra::drag::vec2 q : p.points) out << " " << point(q);
        out << "\n";
    }
    return out.str();
}

std::string storedText() {
    std::ifstream in(kStoredPath, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The lines of `text` that belong to the graph `name`.
std::vector<std::string> blockOf(const std::string& text, const std::string& name) {
    std::istringstream in(text);
    std::vector<std::string> lines;
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("graph ", 0) == 0) inside = line.rfind("graph " + name + ":", 0) == 0;
        if (inside) lines.push_back(line);
    }
    return lines;
}

TEST(GraphLayoutStored, WholeLayoutsAsStored) {
    std::string text;
    for (const NamedGraph& named : kGraphs) text += layoutText(named);
    if (std::getenv("TUMBRA_UPDATE_STORED")) {
        std::ofstream(kStoredPath, std::ios::binary) << text;
        GTEST_SKIP() << "rewrote " << kStoredPath;
    }
    const std::string stored = storedText();
    ASSERT_FALSE(stored.empty()) << kStoredPath << " is missing";
    for (const NamedGraph& named : kGraphs) {
        const std::vector<std::string> expected = blockOf(stored, named.name);
        const std::vector<std::string> actual = blockOf(text, named.name);
        for (std::size_t i = 0; i < expected.size() || i < actual.size(); ++i) {
            const std::string want = i < expected.size() ? expected[i] : "(none)";
            const std::string got = i < actual.size() ? actual[i] : "(none)";
            EXPECT_EQ(got, want) << "graph \"" << named.name << "\", line " << i + 1;
        }
    }
    EXPECT_TRUE(text == stored) << "the text differs from " << kStoredPath;
}

}  // namespace
