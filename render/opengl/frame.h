#pragma once

// The OpenGL frame: draws the back end's prepared frame into the host's
// framebuffer. Host thread only, with the host's context current.
namespace Tumbra::Renderer3D::OpenGL {

/// Runs the frame's passes over the back end's lists; nothing while the
/// layer is not initialised. No pass is built yet: the host's image stays as
/// it is.
void renderFrame();

}  // namespace Tumbra::Renderer3D::OpenGL
