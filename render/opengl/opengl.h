#pragma once

#include <cstdint>
#include <vector>

#include "render/backend/render_target.h"
#include "render/opengl/host_gl_state.h"
#include "render/opengl/mesh_buffer.h"

// Start-up and release of the OpenGL layer, and the host-state operations it
// forwards. Host thread only, with the host's context current.
namespace Tumbra::Renderer3D::OpenGL {

/// Loads the GL functions and creates the renderer's framebuffers,
/// programs, storage buffers, textures, cube maps and vertex arrays for the
/// back end's DrawAPI and render-target size, in the running renderer
/// (opengl_renderer.h); 0 on success, 1 on failure (no GL context, or a
/// program that did not build; the layer then stays not initialised). The
/// host's framebuffer formats must be stored first.
int init();

/// Destroys the running renderer, which deletes every GL object it holds:
/// the registries' resources, the meshes and the fixed vertex arrays. The
/// next use starts from a new, empty renderer. Returns 0.
int destroy();

/// True between a successful `init` and `destroy`.
bool isInitialised();

/// Bytes from values 0 to 1: v x 255 + 0.5, clamped to 0..255, truncated.
std::vector<std::uint8_t> unitFloatsToBytes(const std::vector<float>& values);

OpenGLHostState& getHostState();
void storeHostFramebufferHandle();
void backupGPUState();
void restoreGPUState();
void storeHostInternalFormats(bool print);
Backend::SizeLimit largestFramebuffer();
void bindHostFrameBuffer();

}  // namespace Tumbra::Renderer3D::OpenGL
