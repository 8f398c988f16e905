#pragma once

#include <cstdint>
#include <vector>

#include "core/math/types.h"
#include "core/shared/color.h"

/// The mesh value exchanged with the host and the scripts; a plain value whose
/// ten lists are all empty by default.
struct TmMesh {
    std::vector<Tumbra::Math::Vector3d> vertices;
    std::vector<std::uint32_t> indices;  ///< three per triangle
    std::vector<Tumbra::Math::Vector3d> vectors;
    std::vector<TmColor> colors;
    std::vector<std::int32_t> values;
    std::vector<std::uint32_t> vertexChunks;  ///< counts
    std::vector<bool> hard;
    std::vector<std::uint32_t> convexIndices;
    std::vector<std::uint32_t> convexPolyVerts;  ///< counts
    std::vector<Tumbra::Math::Vector4d> convexPlanes;

    friend bool operator==(const TmMesh&, const TmMesh&) = default;
};

/// A copy of a with b's vertices and b's indices (rebased past a's vertices)
/// appended; b's other lists are not carried over.
TmMesh operator+(const TmMesh& a, const TmMesh& b);
/// Transforms every vertex as a point (with division by w); nothing else changes.
TmMesh& operator*=(TmMesh& mesh, const Tumbra::Math::Matrix4d& m);
TmMesh operator*(TmMesh mesh, const Tumbra::Math::Matrix4d& m);
