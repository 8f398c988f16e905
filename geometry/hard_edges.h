#pragma once

#include "core/components/mesh_component.h"
#include "core/export.h"

namespace Tumbra::Geometry {

/// Splits shared vertices at every edge whose two triangles' normals differ
/// by more than `angleDegrees` (clamped to 0 to 180), so that the mesh shades
/// flat across hard edges: around each vertex, triangles joined by smooth
/// edges keep one vertex, and every further group gets a copy of the vertex
/// (appended, with its colour and tag when the mesh has them). Every vertex
/// used by a triangle then gets the unit normal of its group (its triangles'
/// normals weighted by their angle at the vertex). Never fails: a NaN angle,
/// an index count that is not a multiple of 3, or an index out of range
/// leaves the mesh unchanged; triangles that repeat a vertex are left alone.
TM_API void HardenEdgesInPlace(TmMeshComponent& mesh, double angleDegrees);

}  // namespace Tumbra::Geometry
