#pragma once

#include "core/components/mesh_component.h"
#include "core/export.h"

namespace Tumbra::Geometry {

/// The cube with corners at -1 and +1 on every axis, flat shaded: 4 vertices
/// per face with the face's normal (24), 2 triangles per face (36 indices),
/// counter-clockwise from outside. Faces in the order +X, -X, +Y, -Y, +Z, -Z.
TM_API TmMeshComponent Cube3DSolid();

/// The 8 corners at -1 and +1 on each axis, in the order (-1,-1,-1),
/// (1,-1,-1), (1,1,-1), (-1,1,-1), (-1,-1,1), (1,-1,1), (1,1,1), (-1,1,1); the
/// 12 edges as 24 line indices 0-1, 1-2, 2-3, 3-0, 4-5, 5-6, 6-7, 7-4, 0-4,
/// 1-5, 2-6, 3-7; one colour per corner in the same order: red, green, blue,
/// yellow, magenta, cyan, white and grey (0.5), alpha 1.
TM_API TmMeshComponent Cube3DWireframe();

}  // namespace Tumbra::Geometry
