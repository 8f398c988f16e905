#pragma once

#include <cstdint>
#include <vector>

#include "core/components/cluster_hull_component.h"
#include "core/components/mesh_component.h"
#include "core/math/types.h"
#include "core/shared/bounding_box.h"
#include "core/shared/color.h"

/// The pieces of a cluster: one per connected island of its input mesh, in
/// the order of the islands' lowest vertex indices. Every list holds one
/// entry per piece once the mesh is split (`hulls` and `bounds` from the
/// physics build on). Poses and offsets are scene units in the cluster's
/// scaled space.
struct TmClusterPieces {
    std::uint64_t count = 0;
    /// The cluster's scale value at the split.
    Tumbra::Math::Vector3d splitScale{1.0};
    /// The uniform rescale (k, k, k) since the split; geometry and centroids
    /// are multiplied by it.
    Tumbra::Math::Vector3d scale{1.0};
    /// Degrees of hue between neighbouring pieces; 360 equals 0.
    float hueShift = 0.0f;
    /// Each piece's vertices recentred on its box centre, its triangles and box.
    std::vector<TmMeshComponent> meshes;
    /// The box of each piece's recentred vertices (of its cooked hull once built).
    std::vector<TmBoundingBox> bounds;
    /// The cooked hull cache.
    std::vector<TmClusterHullComponent> hulls;
    /// The current pose of each piece.
    std::vector<Tumbra::Math::Matrix4d> matrices;
    /// The rest pose: the cluster's rest matrix times translation(centroid).
    std::vector<Tumbra::Math::Matrix4d> restMatrices;
    /// Each piece's centre of mass in its own frame.
    std::vector<Tumbra::Math::Vector3d> centersOfMass;
    /// Where each piece's own origin sits in the cluster: its box centre.
    std::vector<Tumbra::Math::Vector3d> centroids;
    /// The mean vertex colour of each piece; white without vertex colours.
    std::vector<TmColor> colors;
    std::vector<float> friction;
    /// Negative: passed on unscaled (a hard contact).
    std::vector<float> contactStiffness;
    std::vector<float> contactDampingRatio;
    std::vector<float> restitution;
    std::vector<float> density;  ///< kg per cubic scene unit
};
