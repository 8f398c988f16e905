#pragma once

#include <cstdint>
#include <vector>

#include "core/components/cluster_pieces.h"
#include "core/components/transform_component.h"
#include "core/ecs/entity.h"
#include "core/math/types.h"

// The glue between a fracture cluster's pieces. Host thread only.
namespace Tumbra::Renderer3D {

/// The glue constraints of the solver's visible clusters, into the
/// immediate queue (line thickness 1): a filled sphere of radius
/// 0.25 / drawScale (2500 when drawScale is not above 0.0001) at each
/// constraint's anchor on its first piece, grey when broken and yellow when
/// intact; for a selected cluster, a line from that anchor to the one on the
/// second piece of each broken constraint.
void submitClusterConstraints(ecs::entity solver, float drawScale);

/// The frame moved with piece `index` from its rest pose: piece x
/// inverse(rest of the piece) x frame, the piece taken from `current` when it
/// holds the index, else the stored matrix (or the rest matrix without one).
/// An index without a rest matrix leaves the frame as it is.
Math::Matrix4d _getClusterConstraintFrame(const TmClusterPieces& pieces,
                                          const std::vector<TmTransformComponent>* current,
                                          std::uint64_t index, const Math::Matrix4d& frame);

}  // namespace Tumbra::Renderer3D
