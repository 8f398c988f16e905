#include "core/api/render.h"

#include "core/context/initialised.h"
#include "interface/renderer5d/renderer5d.h"
#include "render/drawables/outline_drawables.h"
#include "render/drawables/trail_drawables.h"
#include "render/scene/image_export.h"

namespace Renderer5D = Tumbra::Renderer5D;

TmStatus TmRenderInit(void* host) {
    Tumbra::Context::requireInitialised(__func__);
    return Renderer5D::init(host);
}

TmStatus TmRenderBegin(bool flag) {
    Tumbra::Context::requireInitialised(__func__);
    return Renderer5D::renderBegin(flag);
}

TmStatus TmRender(bool flag) {
    Tumbra::Context::requireInitialised(__func__);
    return Renderer5D::render(flag);
}

TmStatus TmRenderScene(Tumbra::ecs::entity viewport) {
    return Renderer5D::renderScene(viewport);
}

TmStatus TmRenderUser() {
    return Renderer5D::renderUser();
}

TmStatus TmRenderTest() {
    Tumbra::Context::requireInitialised(__func__);
    return Renderer5D::renderTest();
}

TmStatus TmRenderEnd(bool flag) {
    Tumbra::Context::requireInitialised(__func__);
    return Renderer5D::renderEnd(flag);
}

TmStatus TmRenderDestroy() {
    return Renderer5D::destroy();
}

TmStatus TmRenderViewportToImage(const std::string& path) {
    Tumbra::Context::requireInitialised(__func__);
    return Tumbra::Renderer3D::renderToImage(path);
}

TmStatus TmRenderViewportToBase64(std::string& out, int width) {
    Tumbra::Context::requireInitialised(__func__);
    return Tumbra::Renderer3D::renderToBase64(out, width);
}

TmStatus TmRenderHighlight(Tumbra::ecs::entity entity, const TmColor& color) {
    return Tumbra::Renderer3D::addHighlight(entity, color);
}

TmStatus TmRenderOutline(Tumbra::ecs::entity entity, const TmColor& color, double thickness) {
    return Tumbra::Renderer3D::addOutline(entity, color, thickness);
}

TmStatus TmRenderAnimationTrail(Tumbra::ecs::entity clip, Tumbra::ecs::entity subject,
                                Tumbra::ecs::entity solver, const TmColor& color) {
    return Tumbra::Renderer3D::addAnimationTrail(clip, subject, solver, color);
}
