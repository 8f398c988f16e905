#pragma once

#include <cstdint>
#include <vector>

#include "core/components/cluster_pieces.h"
#include "core/components/drawable_component.h"
#include "core/components/mesh_index_components.h"
#include "core/components/transform_component.h"
#include "core/ecs/entity.h"
#include "core/math/types.h"

// Where the pieces of a solver's fracture clusters are drawn: the clusters
// that may be drawn this frame and, per piece with a mesh, its mesh index and
// model matrix. Shared by the shaded, wireframe and outline submitters. Host
// thread only.
namespace Tumbra::Renderer3D {

/// A cluster of the solver that has meshes, pieces and a visible render
/// drawable. The pointers are into the registry, valid until it changes.
struct DrawnCluster {
    ecs::entity entity{ecs::null};
    const TmClusterPieces* pieces = nullptr;
    const ClusterMeshIndexComponent* meshes = nullptr;
    TmDisplayType displayType = TmDisplayType::kDefault;  ///< effective: its own or the solver's
};

/// One piece to draw.
struct DrawnPiece {
    std::uint64_t index = 0;  ///< in the cluster's piece order
    std::int32_t meshIndex = -1;
    Math::Matrix4d model{1.0};  ///< rest x piece transform x scale(cluster scale)
};

/// The solver's clusters (members of kind kCluster) that may be drawn, in
/// member order.
std::vector<DrawnCluster> drawnClusters(ecs::entity solver);

/// The pieces of a drawn cluster that have a solid (or, with `wire`, a wire)
/// mesh index of 0 or more, below the piece count and the number of stored
/// matrices. A piece stands at its current transform in the solver's output
/// sample, or at its stored matrix where the sample has none for it.
std::vector<DrawnPiece> drawnPieces(const DrawnCluster& cluster, ecs::entity solver,
                                    const Math::Matrix4d& rest, bool wire);

/// The cluster's current piece transforms in the solver's output sample at
/// its current index; null when the solver has no output sample or the
/// sample nothing for the cluster.
const std::vector<TmTransformComponent>* _getClusterTransformsForRender(ecs::entity solver,
                                                                        ecs::entity cluster);

}  // namespace Tumbra::Renderer3D
