#pragma once

#include "core/components/mesh_component.h"
#include "core/shared/mesh.h"

// Generated meshes as the mesh value the host and the scripts exchange.
namespace Tumbra::Geometry {

/// The generator's positions as vertices, its indices, colours and normals
/// (the value's further vectors); every other list empty.
TmMesh toMesh(TmMeshComponent generated);

/// The cube with corners at -0.5 and +0.5: 8 vertices and 36 triangle
/// indices, counter-clockwise from outside; every other list is empty.
TmMesh cubeMesh();

/// The vertices and triangle indices of Sphere3DSolid(rings, segments);
/// every other list is empty. A negative count becomes a huge unsigned one,
/// which the generator refuses (std::invalid_argument).
TmMesh sphereMesh(int rings, int segments);

/// The `count` points of ArcLineStrip(angle, count) as vertices; every other
/// list is empty. A negative count is refused as for sphereMesh.
TmMesh arcLineStripMesh(double angle, int count);

}  // namespace Tumbra::Geometry
