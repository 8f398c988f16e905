#pragma once

#include <cstdint>
#include <vector>

#include "render/backend/vertex.h"
#include "render/opengl/gl_mesh.h"

// The detached meshes of the running renderer (opengl_renderer.h), by mesh
// index; a slot, once appended, stays while the renderer does.
namespace Tumbra::Renderer3D::OpenGL {

/// Fills the mesh of `meshIndex`, appending a slot and setting the index to
/// it when the index is -1; with no vertex or no index releases the mesh of
/// that index instead (the index keeps its value, so the slot is refilled
/// later).
void updateDetachedMesh(int& meshIndex, const std::vector<Vertex>& vertices,
                        const std::vector<std::uint32_t>& indices);

/// The mesh of an index, or null after a warning when it is out of range.
OpenGLMesh* getMeshByIndex(int index);

}  // namespace Tumbra::Renderer3D::OpenGL
