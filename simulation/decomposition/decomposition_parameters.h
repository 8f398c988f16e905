#pragma once

#include <cstdint>

struct TmConvexDecompositionComponent;

namespace Tumbra::Physics {

/// How a voxel-based decomposition fills the inside of a mesh.
enum class DecompositionFillMode : std::int16_t {
    kFloodFill = 0,    ///< from the outside in
    kSurfaceOnly = 1,  ///< the surface only, a hollow mesh
    kRaycastFill = 2,  ///< by rays, for meshes with holes
};

/// The settings of a convex decomposition, with the values set for every
/// call. Not every setting has an equivalent in the decomposition used:
/// `decomposeConvex` (simulation/bullet/decomposition/) lists what each does.
struct ConvexDecompositionParameters {
    std::uint32_t maxConvexHulls = 64;     ///< pieces at most, 1 and up
    std::uint32_t resolution = 400000;     ///< voxels
    double minVolumePercentError = 1.0;    ///< error allowed in a piece, percent
    std::uint32_t maxRecursionDepth = 14;  ///< splits of a piece
    bool shrinkWrap = true;                ///< hull vertices on the mesh surface
    DecompositionFillMode fillMode = DecompositionFillMode::kFloodFill;
    std::uint32_t maxVerticesPerHull = 64;  ///< 8 to 255 from the shape description
    bool asyncDecomposition = true;         ///< worker threads inside the call
    std::uint32_t minEdgeLength = 2;        ///< voxels
    bool findBestPlane = false;             ///< search the best splitting plane
};

}  // namespace Tumbra::Physics

namespace Tumbra {

/// Applies the marker's decomposition settings: fill mode (0 flood fill,
/// 1 surface only, any other raycast fill), resolution times 1000, the error
/// from `concavity`, the hull count, shrink wrap from `projectHullVertices` and
/// the worker threads from `asyncACD`. The vertex limit comes from the shape
/// description instead.
void ApplyConvexDecompositionComponent(Physics::ConvexDecompositionParameters& parameters,
                                       const TmConvexDecompositionComponent& component);

}  // namespace Tumbra
