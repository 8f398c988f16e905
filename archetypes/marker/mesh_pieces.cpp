#include "archetypes/marker/mesh_pieces.h"

#include <cstdint>
#include <ostream>
#include <span>
#include <vector>

#include <fmt/format.h>

#include "core/components/convex_decomposition_component.h"
#include "core/components/geometry_description_component.h"
#include "core/components/input_meshes.h"
#include "core/components/mesh_component.h"
#include "core/components/scale_component.h"
#include "core/context/registry.h"
#include "core/context/stopwatch.h"
#include "core/logging/loggers.h"
#include "core/logging/output_streams.h"
#include "core/math/bounding_box_math.h"
#include "core/math/transform.h"
#include "geometry/graph_dfs.h"
#include "scene/entities/entity_printer.h"
#include "simulation/bullet/decomposition/convex_decomposition.h"
#include "simulation/decomposition/decomposition_parameters.h"

namespace Tumbra {

namespace {

/// The smallest part that makes a piece: a tetrahedron.
constexpr std::size_t kSmallestPart = 4;

/// A mesh component's lists, and the matrix that moves its vertices into the body.
struct MeshInput {
    const std::vector<Math::Vector3d>& vertices;
    const std::vector<std::uint32_t>& indices;
    Math::Matrix4d transform;
};

using Pieces = std::vector<TmMeshComponent>;

TmLoggingStream& warning() {
    return Logging::log(TmLoggingLevel::kWarning, TmLoggingName::kMarker);
}

/// A piece of the points, moved by the matrix.
TmMeshComponent piece(std::span<const Math::Vector3d> points, const Math::Matrix4d& transform) {
    TmMeshComponent made;
    made.vertices.reserve(points.size());
    for (const Math::Vector3d& p : points)
        made.vertices.push_back(Math::transformPoint(transform, p));
    return made;
}

/// False, with a warning, when an index names no vertex.
bool indicesInRange(ecs::entity marker, const MeshInput& mesh) {
    for (const std::uint32_t index : mesh.indices) {
        if (index < mesh.vertices.size()) continue;
        warning() << "Bad mesh decomposition input of " << marker << ": index " << index
                  << " past the last of " << mesh.vertices.size() << " vertices" << std::endl;
        return false;
    }
    return true;
}

void wholeMesh(const MeshInput& mesh, Pieces& pieces) {
    if (mesh.vertices.empty()) return;
    pieces.push_back(piece(mesh.vertices, mesh.transform));
}

void islands(ecs::entity marker, const MeshInput& mesh, Pieces& pieces) {
    if (mesh.vertices.size() < 3) {
        warning() << "Bad mesh decomposition input of " << marker << ": less than 3 vertices"
                  << std::endl;
        return;
    }
    if (!indicesInRange(marker, mesh)) return;
    TmGraphDfs graph(static_cast<std::uint32_t>(mesh.vertices.size()));
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3)
        for (std::size_t corner = 0; corner != 3; ++corner)
            graph.addEdge(static_cast<std::int32_t>(mesh.indices[t + corner]),
                          static_cast<std::int32_t>(mesh.indices[t + (corner + 1) % 3]));
    for (const TmGraphDfs::Part& part : graph.dfs()) {
        if (part.size() < kSmallestPart) continue;
        std::vector<Math::Vector3d> vertices;
        vertices.reserve(part.size());
        for (const std::int32_t v : part)
            vertices.push_back(mesh.vertices[static_cast<std::size_t>(v)]);
        pieces.push_back(piece(vertices, mesh.transform));
    }
}

void automatic(ecs::entity marker, const MeshInput& mesh, Pieces& pieces) {
    const Stopwatch watch;
    if (!indicesInRange(marker, mesh)) return;
    std::vector<float> points;
    points.reserve(3 * mesh.vertices.size());
    for (const Math::Vector3d& v : mesh.vertices)
        for (int axis = 0; axis != 3; ++axis) points.push_back(static_cast<float>(v[axis]));
    Physics::ConvexDecompositionParameters parameters;
    ApplyConvexDecompositionComponent(parameters,
                                      TmRegistry.get<TmConvexDecompositionComponent>(marker));
    parameters.maxVerticesPerHull = static_cast<std::uint32_t>(
        TmRegistry.get<TmGeometryDescriptionComponent>(marker).vertexLimit);

    const auto hulls = Physics::decomposeConvex(points, mesh.indices, parameters);
    if (!hulls) {
        *_TmWarning() << "Decomposition failed" << std::endl;
    } else {
        for (const Physics::HullPoints& hull : *hulls)
            pieces.push_back(piece(hull, mesh.transform));
    }
    *_TmDebug() << fmt::format(
        "Tumbra Sous-chef: {} deconstructed into {} piece(s) in {:.6f} ms, bon appetit\n",
        ecs::to_integral(marker), pieces.size(), watch.ms());
}

void appendPieces(ecs::entity marker, const MeshInput& mesh, bool hard) {
    Pieces& pieces = TmRegistry.get<Pieces>(marker);
    const std::size_t first = pieces.size();
    const TmConvexDecomposition mode =
        mesh.indices.empty()
            ? TmConvexDecomposition::kOff
            : TmRegistry.get<TmGeometryDescriptionComponent>(marker).convexDecomposition;
    switch (mode) {
    case TmConvexDecomposition::kOff:
        wholeMesh(mesh, pieces);
        break;
    case TmConvexDecomposition::kMeshIslands:
        islands(marker, mesh, pieces);
        break;
    case TmConvexDecomposition::kAutomatic:
        automatic(marker, mesh, pieces);
        break;
    default:
        warning() << "Bad mesh decomposition input of " << marker << ": no mode "
                  << static_cast<std::int16_t>(mode) << std::endl;
    }
    for (TmMeshComponent& made : std::span(pieces).subspan(first)) {
        made.hard = hard;
        made.bounds = Math::boundingBox(made.vertices);
    }
}

}  // namespace

template <typename MeshComponent>
void computeMeshComponents(ecs::entity marker, bool hard) {
    const MeshComponent& mesh = TmRegistry.get<MeshComponent>(marker);
    const Math::Matrix4d scale = TmRegistry.get<TmScaleComponent>(marker).matrix;
    appendPieces(marker, {mesh.vertices, mesh.indices, scale * mesh.matrix}, hard);
}

template void computeMeshComponents<TmInputMeshComponent>(ecs::entity, bool);
template void computeMeshComponents<TmHardMeshComponent>(ecs::entity, bool);

}  // namespace Tumbra
