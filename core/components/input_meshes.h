#pragma once

#include <cstdint>
#include <vector>

#include "core/math/types.h"

/// A marker's custom mesh, from "inputGeometry" and "inputGeometryMatrix".
struct TmInputMeshComponent {
    std::vector<Tumbra::Math::Vector3d> vertices;
    std::vector<std::uint32_t> indices;  ///< triangles, three each
    Tumbra::Math::Matrix4d matrix{1.0};
    std::vector<std::int32_t> vertexTags;  ///< one per vertex, when present
};

/// A marker's hard geometry, from "hardGeometry" and "hardGeometryMatrix".
struct TmHardMeshComponent {
    std::vector<Tumbra::Math::Vector3d> vertices;
    std::vector<std::uint32_t> indices;  ///< triangles, three each
    Tumbra::Math::Matrix4d matrix{1.0};
};

namespace Tumbra {

/// The marker's pieces must be cooked into convex meshes.
struct TmCookConvexMeshComponents {
    bool value = false;
};

}  // namespace Tumbra
