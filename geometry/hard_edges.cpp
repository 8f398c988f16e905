#include "geometry/hard_edges.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace Tumbra::Geometry {

namespace {

using Math::Vector3d;

bool indicesValid(const TmMeshComponent& mesh) {
    return mesh.indices.size() % 3 == 0 &&
           std::all_of(mesh.indices.begin(), mesh.indices.end(),
                       [&mesh](std::uint32_t index) { return index < mesh.vertices.size(); });
}

bool degenerate(const std::uint32_t* triangle) {
    return triangle[0] == triangle[1] || triangle[1] == triangle[2] || triangle[2] == triangle[0];
}

/// Unit normal of every triangle; zero for a triangle without area.
std::vector<Vector3d> faceNormals(const TmMeshComponent& mesh) {
    std::vector<Vector3d> normals(mesh.indices.size() / 3);
    for (std::size_t t = 0; t < normals.size(); ++t) {
        const Vector3d& a = mesh.vertices[mesh.indices[3 * t]];
        const Vector3d n = Math::cross(mesh.vertices[mesh.indices[3 * t + 1]] - a,
                                       mesh.vertices[mesh.indices[3 * t + 2]] - a);
        const double length = Math::length(n);
        normals[t] = length > 0.0 ? n / length : Vector3d(0.0);
    }
    return normals;
}

/// The corners (positions in the index list) that use each vertex, as
/// offsets into one list.
struct Incidence {
    std::vector<std::size_t> start;
    std::vector<std::size_t> corners;
};

Incidence incidence(const std::vector<std::uint32_t>& indices, std::size_t vertexCount) {
    Incidence result{std::vector<std::size_t>(vertexCount + 1, 0), {}};
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3)
        if (!degenerate(&indices[t]))
            for (std::size_t c = t; c < t + 3; ++c) ++result.start[indices[c] + 1];
    std::partial_sum(result.start.begin(), result.start.end(), result.start.begin());
    result.corners.resize(result.start.back());
    std::vector<std::size_t> fill(result.start.begin(), result.start.end() - 1);
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3)
        if (!degenerate(&indices[t]))
            for (std::size_t c = t; c < t + 3; ++c) result.corners[fill[indices[c]]++] = c;
    return result;
}

/// The two other vertices of the triangle of a corner.
std::pair<std::uint32_t, std::uint32_t> others(const std::vector<std::uint32_t>& indices,
                                               std::size_t corner) {
    const std::size_t t = corner - corner % 3;
    return {indices[t + (corner + 1) % 3], indices[t + (corner + 2) % 3]};
}

bool shareEdge(std::pair<std::uint32_t, std::uint32_t> a,
               std::pair<std::uint32_t, std::uint32_t> b) {
    return a.first == b.first || a.first == b.second || a.second == b.first || a.second == b.second;
}

/// The interior angle of the triangle at a corner.
double cornerAngle(const TmMeshComponent& mesh, const std::vector<std::uint32_t>& indices,
                   std::size_t corner) {
    const auto [b, c] = others(indices, corner);
    const Vector3d& a = mesh.vertices[indices[corner]];
    const Vector3d u = mesh.vertices[b] - a;
    const Vector3d v = mesh.vertices[c] - a;
    return std::atan2(Math::length(Math::cross(u, v)), Math::dot(u, v));
}

std::size_t findRoot(std::vector<std::size_t>& parent, std::size_t i) {
    while (parent[i] != i) i = parent[i] = parent[parent[i]];
    return i;
}

/// Appends a copy of vertex v with its per-vertex values; returns its index.
std::uint32_t copyVertex(TmMeshComponent& mesh, std::uint32_t v, std::size_t originalCount) {
    mesh.vertices.push_back(mesh.vertices[v]);
    if (mesh.normals.size() >= originalCount) mesh.normals.push_back(mesh.normals[v]);
    if (mesh.colors.size() >= originalCount) mesh.colors.push_back(mesh.colors[v]);
    if (mesh.vertexTags.size() >= originalCount) mesh.vertexTags.push_back(mesh.vertexTags[v]);
    return static_cast<std::uint32_t>(mesh.vertices.size() - 1);
}

}  // namespace

void HardenEdgesInPlace(TmMeshComponent& mesh, double angleDegrees) {
    if (std::isnan(angleDegrees) || !indicesValid(mesh)) return;
    const double cosLimit =
        std::cos(std::clamp(angleDegrees, 0.0, 180.0) * std::numbers::pi / 180.0);
    const std::vector<std::uint32_t> original = mesh.indices;
    const std::vector<Vector3d> normals = faceNormals(mesh);
    const std::size_t originalCount = mesh.vertices.size();
    const Incidence around = incidence(original, originalCount);
    const auto smooth = [&](std::size_t cornerA, std::size_t cornerB) {
        const Vector3d& a = normals[cornerA / 3];
        const Vector3d& b = normals[cornerB / 3];
        return a == Vector3d(0.0) || b == Vector3d(0.0) || Math::dot(a, b) >= cosLimit;
    };

    std::vector<Vector3d> sums(originalCount, Vector3d(0.0));
    std::vector<std::size_t> parent;
    std::vector<std::int64_t> vertexOfRoot;
    for (std::uint32_t v = 0; v < originalCount; ++v) {
        const std::size_t* corners = around.corners.data() + around.start[v];
        const std::size_t count = around.start[v + 1] - around.start[v];
        parent.resize(count);
        std::iota(parent.begin(), parent.end(), 0);
        for (std::size_t i = 0; i < count; ++i)
            for (std::size_t j = 0; j < i; ++j)
                if (shareEdge(others(original, corners[i]), others(original, corners[j])) &&
                    smooth(corners[i], corners[j]))
                    parent[findRoot(parent, i)] = findRoot(parent, j);
        vertexOfRoot.assign(count, -1);
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t root = findRoot(parent, i);
            if (vertexOfRoot[root] < 0) {
                vertexOfRoot[root] = i == 0 ? v : copyVertex(mesh, v, originalCount);
                if (i != 0) sums.emplace_back(0.0);
            }
            const auto vertex = static_cast<std::uint32_t>(vertexOfRoot[root]);
            mesh.indices[corners[i]] = vertex;
            sums[vertex] += normals[corners[i] / 3] * cornerAngle(mesh, original, corners[i]);
        }
    }

    mesh.normals.resize(mesh.vertices.size(), Vector3d(0.0));
    for (std::size_t v = 0; v < sums.size(); ++v) {
        const double length = Math::length(sums[v]);
        if (length > 0.0) mesh.normals[v] = sums[v] / length;
    }
}

}  // namespace Tumbra::Geometry
