// Which pieces of a cluster may touch: pieces joined by intact glue, directly
// or through other pieces, share a non-zero group (word 2 of their shapes'
// filter), which the collision filter keeps apart.
#include <cstdint>
#include <vector>

#include "core/components/cluster_constraints.h"
#include "core/context/registry.h"
#include "simulation/bullet/body.h"
#include "simulation/bullet/cluster/cluster_internals.h"
#include "simulation/bullet/physics_scene.h"
#include "simulation/bullet/shapes/shape_list.h"
#include "simulation/world/cluster_physics.h"

namespace Tumbra::cluster {

namespace {

constexpr std::uint32_t kGroupBaseFactor = 65537;

}  // namespace

std::vector<std::uint32_t> glueGroups(const TmClusterConstraints& glue,
                                      const std::vector<bool>& broken, std::size_t pieceCount,
                                      std::uint32_t entityIndex) {
    const std::uint32_t base = entityIndex * kGroupBaseFactor;
    std::vector<std::uint32_t> groups(pieceCount, 0u);
    if (!glue.selfCollide) {
        groups.assign(pieceCount, base + 1u);
        return groups;
    }
    std::vector<std::vector<std::size_t>> edges(pieceCount);
    for (std::size_t k = 0; k < glue.count; ++k) {
        const bool intact = k >= broken.size() || !broken[k];
        const std::size_t a = glue.pieceA[k], b = glue.pieceB[k];
        if (!intact || a >= pieceCount || b >= pieceCount) continue;
        edges[a].push_back(b);
        edges[b].push_back(a);
    }
    std::vector<bool> marked(pieceCount, false);
    std::vector<std::size_t> stack, component;
    std::uint32_t chunk = 0;
    for (std::size_t start = 0; start < pieceCount; ++start) {
        if (marked[start] || edges[start].empty()) continue;
        component.clear();
        stack.push_back(start);
        marked[start] = true;
        while (!stack.empty()) {
            const std::size_t piece = stack.back();
            stack.pop_back();
            component.push_back(piece);
            for (const std::size_t next : edges[piece])
                if (!marked[next]) {
                    marked[next] = true;
                    stack.push_back(next);
                }
        }
        if (component.size() < 2) continue;
        for (const std::size_t piece : component) groups[piece] = (chunk ^ base) + 1u;
        ++chunk;
    }
    return groups;
}

void updateShapeCollisionGroups(ecs::entity cluster, const std::vector<bool>* brokenMask) {
    PxClusterState* state = stateOf(cluster);
    if (!state || state->actors.empty()) return;
    const TmClusterConstraints& glue = TmRegistry.get<TmClusterConstraints>(cluster);
    const std::vector<std::uint32_t> groups = glueGroups(
        glue, brokenMask ? *brokenMask : glue.broken, state->actors.size(), ecs::to_index(cluster));
    for (std::size_t i = 0; i < state->actors.size(); ++i) {
        Physics::Body* body = state->actors[i].get();
        if (!body || !body->scene() || body->shapes().empty()) continue;
        std::uint32_t& word2 = body->shapes().record(0).simulationFilter.word2;
        if (word2 == groups[i]) continue;
        word2 = groups[i];
        body->scene()->refilter(*body);
    }
}

}  // namespace Tumbra::cluster
