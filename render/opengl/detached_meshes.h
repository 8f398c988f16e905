#pragma once

#include <cstdint>
#include <vector>

#include "render/backend/vertex.h"
#include "render/opengl/gl_mesh.h"

namespace Tumbra::Renderer3D::OpenGL {

/// The detached meshes by mesh index; a slot, once appended, stays for the run.
extern std::vector<OpenGLMesh> gMeshes;

/// Fills the mesh of `meshIndex`, appending a slot and setting the index to
/// it when the index is -1; with no vertex or no index releases the mesh of
/// that index instead (the index keeps its value, so the slot is refilled
/// later).
void updateDetachedMesh(int& meshIndex, const std::vector<Vertex>& vertices,
                        const std::vector<std::uint32_t>& indices);

/// The mesh of an index, or null after a warning when it is out of range.
OpenGLMesh* getMeshByIndex(int index);

/// Releases every detached mesh; the slots stay.
void resetDetachedMeshes();

}  // namespace Tumbra::Renderer3D::OpenGL
