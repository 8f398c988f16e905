#pragma once

#include <string>

#include "core/components/mesh_component.h"

namespace Tumbra::Geometry {

/// The triangle mesh of OBJ text, parsed by tinyobjloader: polygons become
/// fans about their first corner, all objects and groups one mesh. Each
/// distinct pair of position and normal of a face corner becomes one vertex,
/// in the order of first use; normals are filled when every corner names one,
/// colours and the other lists stay empty. Throws std::runtime_error when the
/// text does not parse, holds no face, a face has fewer than 3 corners, or a
/// face names a position or normal that does not exist.
TmMeshComponent meshFromObj(const std::string& text);

}  // namespace Tumbra::Geometry
