#pragma once

#include "core/shared/enums.h"

// The thick lines of a depth layer (and, in kInside, the ground grid) drawn
// into the lighting target, depth tested, as GL_LINES whose copies the back
// end shifts by whole pixels. Host thread only, with the host's context
// current.
namespace Tumbra::Renderer3D::OpenGL {

/// The layer's lines; the grid only in kInside and only when the first
/// default viewport draws it. kInside with neither draws and uploads nothing.
void immediateLinesPass(TmRenderLayer layer);

}  // namespace Tumbra::Renderer3D::OpenGL
