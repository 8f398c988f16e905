#pragma once

#include "core/shared/enums.h"

// Outlines drawn into the lighting target by the stencil: each item's
// silhouette is masked, then its mesh is drawn again shifted by the
// whole-pixel offsets of its thickness (the back end's "OutlineOffsets"
// table), coloured only outside the mask. Host thread only, with the host's
// context current.
namespace Tumbra::Renderer3D::OpenGL {

/// The outline items of the layer, each masked on its own: every body gets
/// its own outline, also where it crosses another.
void outlinesPass(TmRenderLayer layer);

/// The combined outline items, masked together: one outline around the
/// union of their silhouettes.
void combinedOutlinePass();

}  // namespace Tumbra::Renderer3D::OpenGL
