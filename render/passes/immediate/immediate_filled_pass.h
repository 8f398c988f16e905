#pragma once

#include <vector>

#include "core/shared/enums.h"
#include "render/backend/draw_command.h"
#include "render/backend/instance.h"

// The filled immediate primitives of a depth layer, drawn instanced into the
// lighting target: on OpenGL 4 the opaque ones directly and the transparent
// ones by depth peeling (three layers, front to back, over the opaque
// geometry); on WebGL 2 all of them opaque. In kBehind with a host
// framebuffer nothing is drawn where the host drew. Host thread only, with
// the host's context current.
namespace Tumbra::Renderer3D::OpenGL {

struct OpenGLShader;

/// The variant of the DrawAPI; nothing for any other.
void immediateFilledPass(TmRenderLayer layer);

namespace OpenGL4 {
/// The opaque filled items of the layer.
void immediateFilledPass(TmRenderLayer layer);
/// The transparent filled items of the layer: the three nearest surfaces in
/// front of the opaque geometry at each pixel, blended front to back.
void immediateFilledTransparencyPass(TmRenderLayer layer);
/// One peel layer's draws with the bound peel program.
void drawImmediateFilledDepthLayer(OpenGLShader* program, TmRenderLayer layer,
                                   std::vector<DrawCommand>& commands);
}  // namespace OpenGL4

namespace WebGL2 {
/// Opaque and transparent items together, without blending: their alpha
/// goes into the lighting target.
void immediateFilledPass(TmRenderLayer layer);
}  // namespace WebGL2

}  // namespace Tumbra::Renderer3D::OpenGL
