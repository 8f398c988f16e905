#pragma once

#include "core/shared/enums.h"

// The wireframe items of one depth layer, drawn instanced into the lighting
// target: one draw per run of one mesh, a pixel-offset instance per step of
// the line thickness. Host thread only, with the host's context current.
namespace Tumbra::Renderer3D::OpenGL {

/// The OpenGL 4 or WebGL 2 variant by the DrawAPI; nothing for any other.
void wireframePass(TmRenderLayer layer);

namespace OpenGL4 {
/// Instances from the storage buffer "InstanceData"; in kBehind with a host
/// framebuffer, nothing where the host's depth is below 1.
void wireframePass(TmRenderLayer layer);
}  // namespace OpenGL4

namespace WebGL2 {
/// Instances as per-instance vertex attributes.
void wireframePass(TmRenderLayer layer);
}  // namespace WebGL2

}  // namespace Tumbra::Renderer3D::OpenGL
