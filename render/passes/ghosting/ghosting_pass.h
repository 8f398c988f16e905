#pragma once

// The ghost frames: drawn opaque into "Ghosting" (later items over earlier
// ones), then composited over the lighting target only where the
// G-buffer's kinematic mask shows no simulated body. Host thread only, with
// the host's context current.
namespace Tumbra::Renderer3D::OpenGL {

/// The back end's ghost-frame lists in order; depth tested against the
/// host's depth only when the host has a framebuffer.
void ghostingPass();

}  // namespace Tumbra::Renderer3D::OpenGL
