#include "geometry/graph_dfs.h"

#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/logging/output_streams.h"

namespace {

std::size_t checkedCount(std::int64_t n) {
    if (n < 0 || n > std::numeric_limits<std::int32_t>::max())
        throw std::out_of_range("TmGraphDfs: a graph of " + std::to_string(n) + " vertices");
    return static_cast<std::size_t>(n);
}

}  // namespace

TmGraphDfs::TmGraphDfs(std::int32_t n) : mNeighbours(checkedCount(n)) {}

TmGraphDfs::TmGraphDfs(std::uint32_t n) : mNeighbours(checkedCount(n)) {}

void TmGraphDfs::addEdge(std::int32_t u, std::int32_t v) {
    const auto n = static_cast<std::int64_t>(mNeighbours.size());
    if (u < 0 || v < 0 || u >= n || v >= n)
        throw std::out_of_range("TmGraphDfs::addEdge: " + std::to_string(u) + " - " +
                                std::to_string(v) + " in a graph of " + std::to_string(n) +
                                " vertices");
    mNeighbours[static_cast<std::size_t>(u)].push_back(v);
    mNeighbours[static_cast<std::size_t>(v)].push_back(u);
}

std::vector<TmGraphDfs::Part> TmGraphDfs::dfs() const {
    std::vector<bool> visited(mNeighbours.size(), false);
    std::vector<Part> parts;
    for (std::size_t v = 0; v != mNeighbours.size(); ++v) {
        if (visited[v]) continue;
        visit(static_cast<std::int32_t>(v), visited, parts.emplace_back());
    }
    return parts;
}

void TmGraphDfs::visit(std::int32_t v, std::vector<bool>& visited, Part& part) const {
    // Each entry: a vertex and the position of its next neighbour to look at.
    std::vector<std::pair<std::int32_t, std::size_t>> stack;
    auto enter = [&](std::int32_t vertex) {
        visited[static_cast<std::size_t>(vertex)] = true;
        part.push_back(vertex);
        stack.emplace_back(vertex, 0);
    };
    enter(v);
    while (!stack.empty()) {
        auto& [vertex, next] = stack.back();
        const std::vector<std::int32_t>& neighbours = mNeighbours[static_cast<std::size_t>(vertex)];
        while (next != neighbours.size() && visited[static_cast<std::size_t>(neighbours[next])])
            ++next;
        if (next == neighbours.size()) {
            stack.pop_back();
        } else {
            const std::int32_t neighbour = neighbours[next++];
            enter(neighbour);  // moves the stack: `vertex` and `next` are stale
        }
    }
}

void TmGraphDfs::echo() const {
    std::ostream& out = *Tumbra::_TmWarning();
    for (std::size_t v = 0; v != mNeighbours.size(); ++v) {
        out << v << " -> ";
        for (const std::int32_t neighbour : mNeighbours[v]) out << neighbour << " ";
        out << "\n";
    }
}
