#pragma once

#include <string_view>

#include "core/components/mesh_component.h"
#include "core/export.h"

namespace Tumbra::Geometry {

/// The stock human: a low-poly figure about 180 cm tall, in centimetres, Y up,
/// feet at 0, facing +Z; vertices, triangle indices and normals, parsed from
/// "human.obj" in the compiled-in "human.zip". Throws std::runtime_error when
/// the archive or the mesh in it cannot be read.
TM_API TmMeshComponent Human();

/// The mesh of "human.obj" in a zip archive held in memory; the same failures.
TmMeshComponent humanFromZip(std::string_view archive);

}  // namespace Tumbra::Geometry
