#pragma once

#include "core/shared/enums.h"

// The 3D drawable of a render frame: the back end's start and release, and
// the bracket of the host's GPU state around the renderer's drawing. Host
// thread only, with the host's GL context current.
namespace Tumbra::Renderer3D {

/// The back end's and the graphics layer's start; the host pointer is
/// passed on.
TmStatus init(void* host);

/// Their release; the back end's result.
TmStatus destroy();

/// Saves the host's GPU state, emits TmRenderSaveStateEvent, and sets the
/// render state's orthographic flag and frustum bounds; kSuccess.
TmStatus beginDrawable();

/// Restores the host's GPU state, then emits TmRenderRestoreStateEvent;
/// kSuccess.
TmStatus endDrawable();

/// Prepares, draws and clears the frame's lists; kSuccess.
TmStatus renderFrame();

}  // namespace Tumbra::Renderer3D
