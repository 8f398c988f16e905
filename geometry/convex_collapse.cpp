#include "geometry/convex_collapse.h"

#include <cmath>
#include <map>
#include <stdexcept>
#include <tuple>

#include <fmt/format.h>

namespace Tumbra::Geometry {

namespace {

using Math::Vector3d;

/// Orders positions by value; -0 and +0 compare equal.
struct PositionLess {
    bool operator()(const Vector3d& a, const Vector3d& b) const {
        return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
    }
};

void renumber(std::vector<std::uint32_t>& indices, const std::vector<std::uint32_t>& newIndex,
              const char* list) {
    for (std::uint32_t& index : indices) {
        if (index >= newIndex.size())
            throw std::invalid_argument(
                fmt::format("collapseConvexMeshComponent: {} holds index {} of {} vertices", list,
                            index, newIndex.size()));
        index = newIndex[index];
    }
}

}  // namespace

TmConvexMeshComponent collapseConvexMeshComponent(const TmConvexMeshComponent& mesh) {
    TmConvexMeshComponent result = mesh;
    result.vertices.clear();
    result.normals.clear();
    const bool perVertexNormals = mesh.normals.size() == mesh.vertices.size();
    std::map<Vector3d, std::uint32_t, PositionLess> kept;
    std::vector<std::uint32_t> newIndex(mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const auto next = static_cast<std::uint32_t>(result.vertices.size());
        // A position holding NaN equals no other and is kept as it is.
        const Vector3d& p = mesh.vertices[i];
        const bool comparable = !(std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z));
        const std::uint32_t index =
            comparable ? kept.try_emplace(mesh.vertices[i], next).first->second : next;
        if (index == next) {
            result.vertices.push_back(mesh.vertices[i]);
            if (perVertexNormals) result.normals.push_back(mesh.normals[i]);
        }
        newIndex[i] = index;
    }
    if (!perVertexNormals) result.normals = mesh.normals;
    renumber(result.lines, newIndex, "lines");
    renumber(result.indices, newIndex, "indices");
    renumber(result.convexIndices, newIndex, "convexIndices");
    return result;
}

}  // namespace Tumbra::Geometry
