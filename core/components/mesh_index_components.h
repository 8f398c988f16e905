#pragma once

#include <cstdint>
#include <vector>

namespace Tumbra {

/// The back-end meshes of a marker, piece or debug drawable; -1 for none yet.
struct SolidMeshIndexComponent {
    std::int32_t solidMeshIndex = -1;       ///< the shaded mesh
    std::int32_t wireframeMeshIndex = -1;   ///< the wireframe mesh
    std::int32_t trajectoryMeshIndex = -1;  ///< the line of its simulated path
};

/// The back-end meshes of a cluster, one entry per piece; -1 for none yet.
struct ClusterMeshIndexComponent {
    std::vector<std::int32_t> solidMeshIndices;
    std::vector<std::int32_t> wireframeMeshIndices;
};

/// The stand-alone back-end meshes of a marker's limit gizmos; -1 for none
/// yet.
struct LimitMeshIndexComponent {
    std::int32_t twistMeshIndex = -1;
    std::int32_t swingMeshIndex = -1;
    std::int32_t linearMeshIndex = -1;
    /// The application's global scale the meshes were built at; 0 before the
    /// first build.
    double globalScale = 0.0;
};

}  // namespace Tumbra
