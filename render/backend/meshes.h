#pragma once

#include <cstdint>

#include "core/shared/enums.h"
#include "render/backend/bounds.h"
#include "render/backend/vertex_buffer_data.h"

// The meshes of the back end. A mesh index names a mesh in one of two sets:
// the shared vertex and index buffer of the OpenGL 4 path (triangle meshes,
// drawn with the record below, each with its bounds and ray-tracing
// hierarchy), or the stand-alone meshes of the graphics layer (drawn
// instanced, and every mesh on the WebGL 2 path). Indices once given stay
// with their mesh: replacing a mesh keeps its index.
namespace Tumbra::Renderer3D::Backend {

/// Where a mesh lies in the shared buffers: its first vertex, first index
/// and index count.
struct MeshRecord {
    std::int32_t baseVertex = 0;
    std::int32_t firstIndex = 0;
    std::int32_t indexCount = 0;
};

/// Only when the DrawAPI is kOpenGL4 and the back end is initialised: adds
/// the mesh to the shared buffers (index -1: a new mesh, whose index is
/// written) or replaces the mesh of the index, and keeps its bounds and
/// hierarchy; kSuccess. kFailure, changing nothing: any other DrawAPI, a new
/// mesh without vertices or without indices, an index below -1, or an index
/// that is not below the vertex count (with a warning).
TmStatus updateVertexBuffer(int& meshIndex, const VertexBufferData& data);

/// When the DrawAPI is kOpenGL4 or kWebGL2 and the back end is initialised:
/// creates or replaces the stand-alone mesh of the index (index -1: a new
/// one, whose index is written; no vertex or no index releases it). Data
/// with an index that is not below the vertex count is not stored (a
/// warning). Always kSuccess.
TmStatus updateDetachedMesh(int& meshIndex, const VertexBufferData& data);

/// The record of a mesh of the shared buffers; null for a negative index or
/// one not below the number of meshes.
const MeshRecord* getMeshByIndex(int index);

/// The number of meshes of the shared buffers.
std::size_t getMeshCount();

/// The two sets of meshes.
enum class MeshSpace : std::uint8_t {
    kShared,    ///< the shared buffers (`updateVertexBuffer`)
    kDetached,  ///< the stand-alone meshes (`updateDetachedMesh`)
};

/// The model-space bounds of a mesh, or null for no such mesh or one
/// without vertices.
const Aabb* getMeshBounds(MeshSpace space, int index);

/// Grows with every stored or released mesh.
std::uint64_t getMeshGeneration();

/// The stores without the DrawAPI checks, for the built-in meshes: the same
/// as above once the checks have passed.
void storeSharedMesh(int& meshIndex, const VertexBufferData& data);
void storeDetachedMesh(int& meshIndex, const VertexBufferData& data);

}  // namespace Tumbra::Renderer3D::Backend
