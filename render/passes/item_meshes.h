#pragma once

#include <GL/glcorearb.h>

#include <vector>

#include "core/context/render_state.h"
#include "render/backend/draw_command.h"
#include "render/backend/instance.h"
#include "render/opengl/gl_mesh.h"

// Drawing a render item's mesh the way the drawing API keeps it: on OpenGL 4
// from the shared mesh buffer (bound once per pass), on WebGL 2 from the
// item's detached mesh; and the instanced draws of batched detached meshes.
// Host thread only, with the host's context current.
namespace Tumbra::Renderer3D::OpenGL {

struct OpenGLShader;

/// Binds the shared mesh buffer's vertex array on the OpenGL 4 path.
void bindItemMeshes(TmRenderStateComponent::DrawAPI api);

/// Draws the mesh of `meshIndex` as `mode` (GL_TRIANGLES, GL_LINES, ...)
/// `instances` times; false, drawing nothing, when the mesh is missing or
/// has no indices.
bool drawItemMesh(int meshIndex, TmRenderStateComponent::DrawAPI api, GLenum mode,
                  GLsizei instances = 1);

/// The detached mesh of an index, or null when it is missing or has no
/// indices.
const OpenGLMesh* drawnDetachedMesh(int meshIndex);

/// The instanced draw of a command over the bound vertex array of `mesh`.
void drawInstanced(const DrawCommand& command, const OpenGLMesh& mesh);

/// Draws the detached mesh of `meshIndex` (binding its vertex array) as
/// `mode`; false when it is missing or has no indices.
bool drawDetachedMesh(int meshIndex, GLenum mode, GLsizei instances = 1);

/// The instanced draws of the commands' detached meshes with the bound
/// program, whose instances lie in the storage buffer bound at 0 from
/// "u_baseInstance" on (OpenGL 4). Commands without a mesh are skipped.
void drawFromStorage(OpenGLShader& program, const std::vector<DrawCommand>& commands);

namespace WebGL2 {
/// The instanced draws of the commands' detached meshes with the instances
/// uploaded into the instance buffer as per-instance attributes. Leaves the
/// immediate vertex array bound.
void drawInstancedCommands(std::vector<DrawCommand>& commands, std::vector<Instance>& instances);
}  // namespace WebGL2

}  // namespace Tumbra::Renderer3D::OpenGL
