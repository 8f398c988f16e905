#include "render/backend/render_target.h"

#include <algorithm>

#include "core/context/registry.h"
#include "render/backend/backend_state.h"

namespace Tumbra::Renderer3D::Backend {

namespace {

RenderTarget& target() {
    return backendState().renderTarget;
}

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
    return target().width;
}

std::int32_t getRenderTargetHeight() {
    return target().height;
}

void setRenderTargetSize(std::int32_t width, std::int32_t height) {
    RenderTarget& size = target();
    size.width = std::max(width, 1);
    size.height = std::max(height, 1);
    size.tilesX = tilesCovering(size.width);
    size.tilesY = tilesCovering(size.height);
}

void setSizeLimit(SizeLimit limit) {
    target().limit = limit;
}

SizeLimit getSizeLimit() {
    return target().limit;
}

bool fitsSizeLimit(std::int32_t width, std::int32_t height) {
    const SizeLimit& limit = target().limit;
    return (limit.width <= 0 || width <= limit.width) &&
           (limit.height <= 0 || height <= limit.height);
}

std::int32_t getTileCountX() {
    return target().tilesX;
}

std::int32_t getTileCountY() {
    return target().tilesY;
}

}  // namespace Tumbra::Renderer3D::Backend
