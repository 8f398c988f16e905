#pragma once

// The OpenGL frame: draws the back end's prepared frame into the host's
// framebuffer. Host thread only, with the host's context current.
namespace Tumbra::Renderer3D::OpenGL {

/// Reloads changed shader sources when a reload folder is set, sizes and
/// clears the renderer's framebuffers, draws the background (the host's
/// image, or the sky), runs the passes of `framePasses()` in their fixed
/// order with the layers kBehind, kInside and kFront between them, and blits
/// the final image to the host. Nothing while the layer is not initialised;
/// a missing framebuffer ends the frame after its message.
void renderFrame();

/// Resizes the framebuffers that follow the render target (in a fixed order,
/// "TileData" to the tile counts) when its size, each side at least 1,
/// differs from that of "GBuffer".
void updateFrameBuffers();

}  // namespace Tumbra::Renderer3D::OpenGL
