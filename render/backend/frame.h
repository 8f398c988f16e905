#pragma once

#include <cstdint>
#include <vector>

#include "core/shared/enums.h"
#include "render/backend/frame_data.h"

// The frame of the back end: start-up and release with the graphics layer,
// the preparation of the submitted lists, the frame through the graphics
// layer and its read-back, and the host's GPU state around the renderer's
// drawing. The graphics layer is reached only while the render state's
// DrawAPI is kOpenGL4 or kWebGL2, and, past `init`, only once it started.
// Host thread only, with the host's GL context current when it is reached.
namespace Tumbra::Renderer3D::Backend {

/// With a context current: records the host's framebuffer and its formats,
/// then starts the graphics layer (the host's GPU state saved before and put
/// back after) and stores the built-in meshes; kSuccess when the graphics
/// layer started, else kFailure (it says why). The host pointer is not used.
TmStatus init(void* host);

/// Releases the graphics layer (when the DrawAPI draws), then destroys the
/// back end's state (backend_state.h): lists, meshes, ray-tracing data,
/// grid, frame states and the immediate queue. Returns the graphics layer's
/// result, else kSuccess.
TmStatus destroy();

/// True between a successful `init` and `destroy`.
bool isInitialised();

/// Whether the frame fits the host's context: false, with an error logged,
/// when the DrawAPI draws and the window or viewport size lies above the
/// context's largest framebuffer. Nothing of that size is made then.
bool fitsContext();

/// Prepares the frame's lists; draws them through the graphics layer when
/// the DrawAPI draws and the back end is initialised; then clears them. A
/// frame that does not fit the context (`fitsContext`) is not drawn.
void renderFrame();

/// Sets width and height to the render state's viewport size; when the
/// DrawAPI draws and the back end is initialised, prepares and draws the
/// frame, clears the lists and reads framebuffer 0 back as RGB bytes (rows
/// from the top): kSuccess. kFailure otherwise, a frame larger than the
/// context allows included (nothing drawn or read).
TmStatus renderToChar(std::vector<unsigned char>& bytes, std::int32_t& width, std::int32_t& height);

/// The host's GPU state saved and put back around the renderer's drawing,
/// through the graphics layer when the DrawAPI draws; else nothing.
void backupHostState();
void restoreHostState();

/// The frame's preparation: viewport and lighting data, render-target size,
/// grid, built-in meshes of immediate items, filled lists sorted by mesh,
/// thick-line vertices, frame state, shadow cascades, ray-tracing scene (in
/// shadow mode 2 on OpenGL 4) and culling of the lists.
void prepareFrame();

/// Empties the frame's lists and what was prepared from them.
void clearFrame();

/// The frame's viewport and lighting, from the render state. The lighting's
/// direction is in world space: the render state's `lightDirection` turned
/// by the camera's rotation when `lightFollowsCamera` is set. The lighting
/// and both kinds of shadow read this one direction.
const ViewportData& getViewportData();
const LightingData& getLightingData();

}  // namespace Tumbra::Renderer3D::Backend
