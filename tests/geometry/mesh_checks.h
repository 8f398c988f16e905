#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "core/components/mesh_component.h"
#include "core/math/types.h"

// Checks shared by the geometry tests; each returns an empty string when the
// mesh passes and a description of the first fault otherwise.
namespace GeometryTest {

using Tumbra::Math::Vector3d;

inline std::tuple<double, double, double> key(const Vector3d& p) {
    return {p.x, p.y, p.z};
}

/// Closed and consistently wound: every directed edge (by position) appears
/// exactly once and its reverse exactly once, so every edge joins two
/// triangles that run in opposite directions along it.
inline std::string closedAndConsistent(const TmMeshComponent& mesh) {
    std::map<std::pair<std::tuple<double, double, double>, std::tuple<double, double, double>>, int>
        directed;
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3)
        for (int c = 0; c < 3; ++c)
            ++directed[{key(mesh.vertices[mesh.indices[t + c]]),
                        key(mesh.vertices[mesh.indices[t + (c + 1) % 3]])}];
    for (const auto& [edge, count] : directed) {
        if (count != 1) return "a directed edge appears " + std::to_string(count) + " times";
        const auto reverse = directed.find({edge.second, edge.first});
        if (reverse == directed.end()) return "an edge bounds only one triangle";
    }
    return {};
}

/// Every index names a vertex and the index count is a multiple of `per`.
inline std::string indicesInRange(const TmMeshComponent& mesh, std::size_t per) {
    if (mesh.indices.size() % per != 0) return "index count " + std::to_string(mesh.indices.size());
    for (std::uint32_t index : mesh.indices)
        if (index >= mesh.vertices.size())
            return "index " + std::to_string(index) + " out of range";
    return {};
}

/// Unit normals, one per vertex, pointing away from `centre(p)`, and
/// triangles whose face normals point the same way.
template <typename Centre>
std::string outward(const TmMeshComponent& mesh, Centre centre) {
    if (mesh.normals.size() != mesh.vertices.size())
        return "normal count differs from vertex count";
    for (std::size_t v = 0; v < mesh.vertices.size(); ++v) {
        if (std::abs(Tumbra::Math::length(mesh.normals[v]) - 1.0) > 1e-12)
            return "normal not of unit length";
        if (Tumbra::Math::dot(mesh.normals[v], mesh.vertices[v] - centre(mesh.vertices[v])) <= 0.0)
            return "normal of vertex " + std::to_string(v) + " points inwards";
    }
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const Vector3d& a = mesh.vertices[mesh.indices[t]];
        const Vector3d& b = mesh.vertices[mesh.indices[t + 1]];
        const Vector3d& c = mesh.vertices[mesh.indices[t + 2]];
        const Vector3d middle = (a + b + c) / 3.0;
        if (Tumbra::Math::dot(Tumbra::Math::cross(b - a, c - a), middle - centre(middle)) <= 0.0)
            return "triangle " + std::to_string(t / 3) + " winds clockwise from outside";
    }
    return {};
}

}  // namespace GeometryTest
