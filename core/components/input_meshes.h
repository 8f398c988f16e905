#pragma once

#include <cstdint>
#include <vector>

#include "core/components/field_table.h"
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

template <>
struct TmFieldTable<TmInputMeshComponent> {
    using C = TmInputMeshComponent;
    static constexpr std::tuple kFields{
        TmComponentField("vertices", &C::vertices),
        TmComponentField("indices", &C::indices),
        TmComponentField("matrix", &C::matrix),
        TmComponentField("vertexTags", &C::vertexTags),
    };
};

template <>
struct TmFieldTable<TmHardMeshComponent> {
    using C = TmHardMeshComponent;
    static constexpr std::tuple kFields{
        TmComponentField("vertices", &C::vertices),
        TmComponentField("indices", &C::indices),
        TmComponentField("matrix", &C::matrix),
    };
};

template <>
struct TmFieldTable<Tumbra::TmCookConvexMeshComponents> {
    using C = Tumbra::TmCookConvexMeshComponents;
    static constexpr std::tuple kFields{
        TmComponentField("value", &C::value),
    };
};
