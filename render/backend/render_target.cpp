#include "render/backend/render_target.h"

#include <algorithm>

#include "core/context/registry.h"

namespace Tumbra::Renderer3D::Backend {

namespace {

struct RenderTarget {
    std::int32_t width = 1;   ///< pixels
    std::int32_t height = 1;  ///< pixels
    std::int32_t tilesX = 1;
    std::int32_t tilesY = 1;
};

RenderTarget gRenderTarget;

std::int32_t tilesCovering(std::int32_t pixels) {
    return (pixels + getTileSize() - 1) / getTileSize();
}

}  // namespace

TmRenderStateComponent::DrawAPI* getAPI() {
    return &TmGlobals->get<TmRenderStateComponent>().api;
}

std::uint16_t getShadowMode() {
    return TmGlobals->get<TmRenderStateComponent>().shadowMode;
}

std::int32_t getRenderTargetWidth() {
    return gRenderTarget.width;
}

std::int32_t getRenderTargetHeight() {
    return gRenderTarget.height;
}

void setRenderTargetSize(std::int32_t width, std::int32_t height) {
    gRenderTarget.width = std::max(width, 1);
    gRenderTarget.height = std::max(height, 1);
    gRenderTarget.tilesX = tilesCovering(gRenderTarget.width);
    gRenderTarget.tilesY = tilesCovering(gRenderTarget.height);
}

std::int32_t getTileCountX() {
    return gRenderTarget.tilesX;
}

std::int32_t getTileCountY() {
    return gRenderTarget.tilesY;
}

}  // namespace Tumbra::Renderer3D::Backend
