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

}  // namespace Tumbra
