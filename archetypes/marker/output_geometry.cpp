#include "archetypes/marker/output_geometry.h"

#include <cstdint>
#include <vector>

#include "core/components/convex_mesh_component.h"
#include "core/context/registry.h"

namespace Tumbra {

namespace {

/// Appends the indices, each increased by the offset.
void appendMoved(std::vector<std::uint32_t>& to, const std::vector<std::uint32_t>& from,
                 std::uint32_t offset) {
    for (const std::uint32_t index : from) to.push_back(index + offset);
}

template <typename T>
void append(std::vector<T>& to, const std::vector<T>& from) {
    to.insert(to.end(), from.begin(), from.end());
}

}  // namespace

bool composeOutputGeometry(ecs::entity marker, TmMesh& mesh) {
    const auto& pieces = TmRegistry.get<std::vector<TmConvexMeshComponent>>(marker);
    for (const TmConvexMeshComponent& piece : pieces) {
        const auto offset = static_cast<std::uint32_t>(mesh.vertices.size());
        append(mesh.vertices, piece.vertices);
        appendMoved(mesh.indices, piece.indices, offset);
        mesh.vertexChunks.push_back(static_cast<std::uint32_t>(piece.vertices.size()));
        mesh.hard.push_back(piece.hard);
        appendMoved(mesh.convexIndices, piece.convexIndices, offset);
        append(mesh.convexPolyVerts, piece.convexPolyVerts);
        append(mesh.convexPlanes, piece.convexPlanes);
    }
    return pieces.empty();
}

}  // namespace Tumbra
