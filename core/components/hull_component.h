#pragma once

#include <cstdint>
#include <vector>

#include "core/components/field_table.h"
#include "core/math/types.h"

namespace Tumbra {

/// One cooked convex hull.
struct TmHullComponent {
    /// The hull's vertices, in the mesh's frame.
    std::vector<Math::Vector3d> vertices;
    /// One plane per polygon: outward unit normal x, y, z and d, with n · p + d = 0
    /// on the polygon.
    std::vector<Math::Vector4d> planes;
    /// Per polygon its vertex count followed by that many vertex indices.
    std::vector<std::uint32_t> polygons;
};

}  // namespace Tumbra

/// Cooked from the marker's shape.
template <>
struct TmFieldTable<Tumbra::TmHullComponent> {
    using C = Tumbra::TmHullComponent;
    static constexpr std::tuple kFields{
        TmComponentField("vertices", &C::vertices).readOnly(),
        TmComponentField("planes", &C::planes).readOnly(),
        TmComponentField("polygons", &C::polygons).readOnly(),
    };
};
