#pragma once

#include <cstdint>

#include "core/context/render_state.h"

// What the passes read of the render target and the render state: the size
// the renderer's own framebuffers have, its split into screen tiles for the
// compute passes, the DrawAPI and the shadow mode.
namespace Tumbra::Renderer3D::Backend {

/// The `api` field at the head of the render state (kOpenGL4 and kWebGL2
/// select the pass variants); the render state must exist.
TmRenderStateComponent::DrawAPI* getAPI();

/// True for the two DrawAPIs that draw, kOpenGL4 and kWebGL2.
constexpr bool isDrawingApi(TmRenderStateComponent::DrawAPI api) {
    return api == TmRenderStateComponent::DrawAPI::kOpenGL4 ||
           api == TmRenderStateComponent::DrawAPI::kWebGL2;
}

/// The frame's shadow mode (the render state's): 0 none, 1 cascaded shadow
/// maps, 2 ray traced.
std::uint16_t getShadowMode();

/// The render-target width and height in pixels; 1 x 1 until set.
std::int32_t getRenderTargetWidth();
std::int32_t getRenderTargetHeight();

/// Sets the render-target size (pixels, each at least 1) and the tile counts
/// that cover it.
void setRenderTargetSize(std::int32_t width, std::int32_t height);

/// The largest framebuffer the host's context draws into (pixels); 0 where
/// it is not known.
struct SizeLimit {
    std::int32_t width = 0;
    std::int32_t height = 0;
};

/// The context's limit, taken when the graphics layer starts.
void setSizeLimit(SizeLimit limit);
SizeLimit getSizeLimit();

/// False when a width or height lies above a known limit of the context.
bool fitsSizeLimit(std::int32_t width, std::int32_t height);

/// The edge of a screen tile in pixels.
constexpr std::int32_t getTileSize() {
    return 32;
}

/// The number of tiles across and down that cover the render target; 1 x 1
/// at start.
std::int32_t getTileCountX();
std::int32_t getTileCountY();

}  // namespace Tumbra::Renderer3D::Backend
