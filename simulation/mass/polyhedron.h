#pragma once

#include <cstdint>
#include <span>

#include "simulation/mass/mass_properties.h"

namespace Tumbra::Mass {

/// The mass properties at density 1 of a closed polyhedron given by its
/// polygons: `polygonSizes` holds the vertex count of each polygon and
/// `polygonIndices` the vertex indices of every polygon, polygon after polygon,
/// counter-clockwise seen from outside (a hull wound the other way round gives
/// the same result). Exact: the volume integrals of 1, x, y, z and their
/// products become surface integrals over the polygons' fan triangles by the
/// divergence theorem, taken about the mean vertex for precision.
/// A polyhedron without volume gives zero properties. Throws
/// std::invalid_argument for a polygon of fewer than 3 vertices, an index past
/// the vertices or sizes that do not add up to the index count.
MassProperties convexPolyhedron(std::span<const Math::Vector3d> vertices,
                                std::span<const std::uint32_t> polygonSizes,
                                std::span<const std::uint32_t> polygonIndices);

}  // namespace Tumbra::Mass
