// The split of a cluster's input mesh into pieces: one per connected island
// of its triangles' vertices. The order of islands, of their vertices and of
// their triangles decides the piece numbering and each piece's own vertex
// numbering, which the glue and the samples rely on.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "archetypes/cluster/cluster.h"
#include "core/components/change_flags.h"
#include "core/components/cluster_pieces.h"
#include "core/components/input_meshes.h"
#include "core/components/rest_component.h"
#include "core/components/scale_component.h"
#include "core/context/registry.h"
#include "core/host/host_interface.h"
#include "core/logging/output_streams.h"
#include "core/math/bounding_box_math.h"
#include "core/math/transform.h"

namespace Tumbra {

namespace {

constexpr std::size_t kFewestPieceVertices = 4;
constexpr std::uint32_t kNotInIsland = UINT32_MAX;

using Island = std::vector<std::uint32_t>;
using Adjacency = std::unordered_map<std::uint32_t, std::vector<std::uint32_t>>;

/// Per vertex the vertices it shares a complete triangle with, in triangle
/// order (duplicates kept); index values are not range-tested here.
Adjacency adjacencyOf(const std::vector<std::uint32_t>& indices) {
    Adjacency adjacency;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        adjacency[a].insert(adjacency[a].end(), {b, c});
        adjacency[b].insert(adjacency[b].end(), {c, a});
        adjacency[c].insert(adjacency[c].end(), {a, b});
    }
    return adjacency;
}

/// The islands in the order of their lowest vertex, each in the order a
/// depth-first walk with an explicit stack reaches its vertices.
std::vector<Island> islandsOf(const Adjacency& adjacency, std::size_t vertexCount) {
    std::vector<bool> visited(vertexCount, false);
    std::vector<Island> islands;
    std::vector<std::uint32_t> stack;
    for (std::uint32_t v = 0; v < vertexCount; ++v) {
        if (visited[v] || !adjacency.contains(v)) continue;
        Island island;
        stack.push_back(v);
        while (!stack.empty()) {
            const std::uint32_t u = stack.back();
            stack.pop_back();
            if (u >= vertexCount || visited[u]) continue;
            visited[u] = true;
            island.push_back(u);
            for (const std::uint32_t w : adjacency.at(u))
                if (w < vertexCount && !visited[w]) stack.push_back(w);
        }
        if (!island.empty()) islands.push_back(std::move(island));
    }
    return islands;
}

/// The piece of one island: its vertices placed by `place` and recentred on
/// their box centre, the triangles wholly inside it, its pose and colour.
void appendPiece(TmClusterPieces& pieces, const Island& island, const TmMesh& mesh,
                 const Math::Matrix4d& place, const Math::Matrix4d& rest) {
    std::vector<std::uint32_t> local(mesh.vertices.size(), kNotInIsland);
    TmMeshComponent piece;
    for (const std::uint32_t v : island) {
        local[v] = static_cast<std::uint32_t>(piece.vertices.size());
        piece.vertices.push_back(Math::transformPoint(place, mesh.vertices[v]));
    }
    const std::vector<std::uint32_t>& indices = mesh.indices;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const auto inIsland = [&](std::uint32_t v) {
            return v < local.size() && local[v] != kNotInIsland;
        };
        if (!inIsland(indices[i]) || !inIsland(indices[i + 1]) || !inIsland(indices[i + 2]))
            continue;
        for (std::size_t k = i; k < i + 3; ++k) piece.indices.push_back(local[indices[k]]);
    }
    TmBoundingBox box{piece.vertices.front(), piece.vertices.front()};
    for (const Math::Vector3d& p : piece.vertices) Math::expand(box, p);
    const Math::Vector3d centre = Math::centroid(box);
    TmBoundingBox recentred{piece.vertices.front() - centre, piece.vertices.front() - centre};
    for (Math::Vector3d& p : piece.vertices) Math::expand(recentred, p -= centre);
    piece.bounds = recentred;

    TmColor color{1.0f, 1.0f, 1.0f, 1.0f};
    if (mesh.colors.size() == mesh.vertices.size()) {
        color = TmColor(0.0f, 0.0f, 0.0f, 0.0f);
        for (const std::uint32_t v : island) {
            color.r += mesh.colors[v].r;
            color.g += mesh.colors[v].g;
            color.b += mesh.colors[v].b;
            color.a += mesh.colors[v].a;
        }
        const auto n = static_cast<float>(island.size());
        color = TmColor(color.r / n, color.g / n, color.b / n, color.a / n);
    }

    const Math::Matrix4d pose = rest * Math::translationMatrix(centre);
    pieces.meshes.push_back(std::move(piece));
    pieces.bounds.push_back(recentred);
    pieces.centroids.push_back(centre);
    pieces.matrices.push_back(pose);
    pieces.restMatrices.push_back(pose);
    pieces.centersOfMass.push_back(Math::centroid(recentred));
    pieces.colors.push_back(color);
    for (std::vector<float>* list :
         {&pieces.friction, &pieces.contactStiffness, &pieces.contactDampingRatio,
          &pieces.restitution, &pieces.density})
        list->push_back(0.0f);
    ++pieces.count;
}

}  // namespace

void TmCluster::computeMeshState(ecs::entity entity, Host::Interface& host) {
    const TmMesh mesh = host.getMesh(entity, "inputMesh");
    const Math::Matrix4d geometry = host.getMatrix(entity, "inputGeometryMatrix");
    TmRegistry.replace<TmInputMeshComponent>(entity, mesh.vertices, mesh.indices, geometry,
                                             mesh.values);
    TmClusterPieces& pieces = TmRegistry.get<TmClusterPieces>(entity);
    pieces = TmClusterPieces{};
    const TmScaleComponent& scale = TmRegistry.get<TmScaleComponent>(entity);
    const Math::Matrix4d place = scale.matrix * geometry;

    if (!mesh.vertices.empty() && !mesh.indices.empty()) {
        std::vector<Island> islands;
        if (mesh.vertices.size() >= 3 && mesh.indices.size() >= 3)
            islands = islandsOf(adjacencyOf(mesh.indices), mesh.vertices.size());
        pieces.splitScale = scale.value;
        pieces.scale = Math::Vector3d(1.0);
        const Math::Matrix4d& rest = TmRegistry.get<TmRestComponent>(entity).matrix;
        for (const Island& island : islands) {
            if (island.size() < kFewestPieceVertices) {
                *_TmWarning() << "Skipping tmCluster island with fewer than 4 vertices\n";
                continue;
            }
            appendPiece(pieces, island, mesh, place, rest);
        }
        scaleMaterialValues(entity, host);
    }
    auto& changed = TmRegistry.get<TmMeshChangedComponent>(entity);
    changed.physics = true;
    changed.render = true;
}

}  // namespace Tumbra
