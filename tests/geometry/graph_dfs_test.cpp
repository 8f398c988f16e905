#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "core/logging/output_streams.h"
#include "geometry/graph_dfs.h"

namespace {

using Part = TmGraphDfs::Part;

Part sorted(Part part) {
    std::sort(part.begin(), part.end());
    return part;
}

TEST(GraphDfs, PartsComeInTheOrderOfTheirSmallestVertex) {
    TmGraphDfs graph(std::int32_t{7});
    graph.addEdge(5, 1);
    graph.addEdge(1, 3);
    graph.addEdge(2, 6);
    graph.addEdge(6, 6);
    graph.addEdge(3, 5);  // a cycle, and the same edge twice
    graph.addEdge(3, 5);
    const std::vector<Part> parts = graph.dfs();
    ASSERT_EQ(parts.size(), 4u);
    EXPECT_EQ(parts[0], Part{0});
    EXPECT_EQ(sorted(parts[1]), (Part{1, 3, 5}));
    EXPECT_EQ(parts[1].front(), 1) << "the search starts at the smallest vertex";
    EXPECT_EQ(sorted(parts[2]), (Part{2, 6}));
    EXPECT_EQ(parts[3], Part{4});
}

TEST(GraphDfs, AStripOfAMillionVerticesIsOnePart) {
    // Deep enough that a recursive search would run out of stack.
    constexpr std::uint32_t n = 1'000'000;
    TmGraphDfs graph(n);
    for (std::int32_t v = 1; v < static_cast<std::int32_t>(n); ++v) graph.addEdge(v - 1, v);
    const std::vector<Part> parts = graph.dfs();
    ASSERT_EQ(parts.size(), 1u);
    ASSERT_EQ(parts[0].size(), n);
    EXPECT_EQ(parts[0].back(), static_cast<std::int32_t>(n - 1)) << "depth first along the strip";
}

TEST(GraphDfs, VerticesOutsideTheGraphThrow) {
    TmGraphDfs graph(std::uint32_t{3});
    for (const auto& [u, v] : std::vector<std::pair<int, int>>{{0, 3}, {3, 0}, {-1, 1}, {1, -1}})
        EXPECT_THROW(graph.addEdge(u, v), std::out_of_range) << u << " - " << v;
    EXPECT_THROW(TmGraphDfs(std::int32_t{-1}), std::out_of_range);
    EXPECT_EQ(TmGraphDfs(std::int32_t{0}).dfs().size(), 0u);
}

TEST(GraphDfs, EchoWritesEachVertexAndItsNeighbours) {
    std::ostringstream warnings;
    Tumbra::setLoggingErrorStream(&warnings);
    TmGraphDfs graph(std::int32_t{3});
    graph.addEdge(0, 1);
    graph.addEdge(0, 2);
    graph.echo();
    Tumbra::setLoggingErrorStream(&std::cerr);
    EXPECT_EQ(warnings.str(), "0 -> 1 2 \n1 -> 0 \n2 -> 0 \n");
}

}  // namespace
