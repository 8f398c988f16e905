#pragma once

#include "core/ecs/entity.h"

namespace Tumbra {

/// Appends the pieces of the marker's mesh component M (TmInputMeshComponent
/// or TmHardMeshComponent) to its list of TmMeshComponent. Every vertex that
/// reaches a piece is moved by the scale's matrix times M's matrix; every new
/// piece gets the hard flag and the bounding box of its own vertices.
///
/// M without indices gives one piece of all its vertices, as does the shape
/// description's `convexDecomposition` 0 ("Off"); 1 ("Islands") gives one
/// piece per connected part of 4 vertices or more; 2 ("Automatic") the hulls
/// of a convex decomposition of M's untransformed vertices, with its timing
/// on the debug stream. Input these cannot use (fewer than 3 vertices for
/// "Islands", an index past the last vertex, an unknown mode) is logged as a
/// warning and gives no piece; a failed decomposition writes "Decomposition
/// failed" on the warning stream.
template <typename MeshComponent>
void computeMeshComponents(ecs::entity marker, bool hard);

}  // namespace Tumbra
