#include "archetypes/marker/output_geometry.h"

#include <cstdint>
#include <numeric>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/components/convex_mesh_component.h"
#include "core/components/mesh_component.h"
#include "core/context/registry.h"
#include "core/logging/loggers.h"
#include "core/math/bounding_box_math.h"
#include "scene/entities/entity_printer.h"

namespace Tumbra {

namespace {

constexpr std::uint16_t kLoaded = 0;
constexpr std::uint16_t kRefused = 1;

/// Appends the indices, each increased by the offset.
void appendMoved(std::vector<std::uint32_t>& to, const std::vector<std::uint32_t>& from,
                 std::uint32_t offset) {
    for (const std::uint32_t index : from) to.push_back(index + offset);
}

template <typename T>
void append(std::vector<T>& to, const std::vector<T>& from) {
    to.insert(to.end(), from.begin(), from.end());
}

TmLoggingStream& log(TmLoggingLevel level) {
    return Logging::log(level, TmLoggingName::kMarker);
}

std::uint64_t sum(const std::vector<std::uint32_t>& counts) {
    return std::accumulate(counts.begin(), counts.end(), std::uint64_t{0});
}

/// The vertices [first, first + count) of the packed mesh.
struct Chunk {
    std::uint64_t first = 0;
    std::uint64_t count = 0;

    bool holds(std::uint32_t index) const { return index >= first && index - first < count; }
};

std::vector<Chunk> chunks(const TmMesh& mesh) {
    std::vector<Chunk> made;
    std::uint64_t first = 0;
    for (const std::uint32_t count : mesh.vertexChunks) {
        made.push_back({first, count});
        first += count;
    }
    return made;
}

/// The first problem of the mesh part, if any.
std::optional<std::string_view> meshProblem(const TmMesh& mesh) {
    if (mesh.vertices.empty()) return "`vertices` is empty";
    if (mesh.vertexChunks.empty()) return "`vertexChunks` is empty";
    const std::uint64_t total = sum(mesh.vertexChunks);
    if (total != mesh.vertices.size())
        return "The sum of `vertexChunks` is not equal to the size of `vertices`";
    if (total < 3) return "Vertex count less than 3";
    return std::nullopt;
}

/// The pieces with their vertices and triangles; empty when an index lies
/// outside the chunk whose turn it is.
std::optional<std::vector<TmMeshComponent>> meshPieces(const TmMesh& mesh,
                                                       const std::vector<Chunk>& parts) {
    std::vector<TmMeshComponent> pieces(parts.size());
    std::size_t cursor = 0;
    for (std::size_t p = 0; p != parts.size(); ++p) {
        const Chunk& chunk = parts[p];
        TmMeshComponent& piece = pieces[p];
        const auto first = mesh.vertices.begin() + static_cast<std::ptrdiff_t>(chunk.first);
        piece.vertices.assign(first, first + static_cast<std::ptrdiff_t>(chunk.count));
        for (; cursor != mesh.indices.size() && mesh.indices[cursor] < chunk.first + chunk.count;
             ++cursor) {
            if (!chunk.holds(mesh.indices[cursor])) return std::nullopt;
            piece.indices.push_back(mesh.indices[cursor] - static_cast<std::uint32_t>(chunk.first));
        }
        piece.hard = p < mesh.hard.size() && mesh.hard[p];
    }
    if (cursor != mesh.indices.size()) return std::nullopt;
    return pieces;
}

/// The first problem of the convex part, with the level it is logged at.
std::optional<std::pair<TmLoggingLevel, std::string_view>> convexProblem(const TmMesh& mesh) {
    using enum TmLoggingLevel;
    if (mesh.convexIndices.empty()) return {{kDebug, ": `convexIndices` is empty"}};
    const std::uint64_t total = sum(mesh.convexPolyVerts);
    if (mesh.convexPolyVerts.empty() || total != mesh.convexIndices.size())
        return {
            {kError, ":The sum of `convexPolyVerts` is not equal to the size of `convexIndices`"}};
    if (total < 3) return {{kError, ": Vertex count less than 3"}};
    if (mesh.convexPlanes.size() != mesh.convexPolyVerts.size())
        return {
            {kDebug, ":The size of `convexPlanes` is not equal to the size of `convexPolyVerts`"}};
    return std::nullopt;
}

/// Gives every piece its polygons, whole polygons in order while their
/// indices lie in the piece's chunk; false when a polygon strays outside it or
/// polygons are left over.
bool givePolygons(const TmMesh& mesh, const std::vector<Chunk>& parts,
                  std::vector<TmMeshComponent>& pieces) {
    std::size_t index = 0;
    std::size_t polygon = 0;
    for (std::size_t p = 0; p != parts.size(); ++p) {
        const Chunk& chunk = parts[p];
        TmMeshComponent& piece = pieces[p];
        while (polygon != mesh.convexPolyVerts.size() && index != mesh.convexIndices.size() &&
               mesh.convexIndices[index] < chunk.first + chunk.count) {
            const std::uint32_t count = mesh.convexPolyVerts[polygon];
            for (std::uint32_t k = 0; k != count; ++k, ++index) {
                if (!chunk.holds(mesh.convexIndices[index])) return false;
                piece.convexIndices.push_back(mesh.convexIndices[index] -
                                              static_cast<std::uint32_t>(chunk.first));
            }
            piece.convexPolyVerts.push_back(count);
            piece.convexPlanes.push_back(mesh.convexPlanes[polygon]);
            ++polygon;
        }
    }
    return polygon == mesh.convexPolyVerts.size();
}

void dropPolygons(std::vector<TmMeshComponent>& pieces) {
    for (TmMeshComponent& piece : pieces) {
        piece.convexIndices.clear();
        piece.convexPolyVerts.clear();
        piece.convexPlanes.clear();
    }
}

/// The polygons of the convex part, or a message why there are none.
void loadPolygons(ecs::entity marker, const TmMesh& mesh, const std::vector<Chunk>& parts,
                  std::vector<TmMeshComponent>& pieces) {
    if (const auto problem = convexProblem(mesh)) {
        log(problem->first) << "Cannot load convex meshes for " << marker << problem->second
                            << std::endl;
        return;
    }
    log(TmLoggingLevel::kDebug) << "Loading convex meshes for " << marker << std::endl;
    if (givePolygons(mesh, parts, pieces)) return;
    dropPolygons(pieces);
    log(TmLoggingLevel::kError) << "Cannot load convex meshes for " << marker
                                << ": `convexIndices` do not follow `vertexChunks`" << std::endl;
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

std::uint16_t decomposeOutputGeometry(ecs::entity marker, const TmMesh& mesh) {
    if (const auto problem = meshProblem(mesh)) {
        log(TmLoggingLevel::kError)
            << "Cannot load meshes for " << marker << ": " << *problem << std::endl;
        return kRefused;
    }
    log(TmLoggingLevel::kDebug) << "Loading mesh decompositions for " << marker << std::endl;
    const std::vector<Chunk> parts = chunks(mesh);
    auto pieces = meshPieces(mesh, parts);
    if (!pieces) {
        log(TmLoggingLevel::kError) << "Cannot load meshes for " << marker
                                    << ": `indices` do not follow `vertexChunks`" << std::endl;
        return kRefused;
    }
    loadPolygons(marker, mesh, parts, *pieces);
    auto& list = TmRegistry.get<std::vector<TmMeshComponent>>(marker);
    for (TmMeshComponent& piece : *pieces) {
        piece.bounds = Math::boundingBox(piece.vertices);
        list.push_back(std::move(piece));
    }
    return kLoaded;
}

}  // namespace Tumbra
