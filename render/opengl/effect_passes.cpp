#include "render/opengl/effect_passes.h"

#include "core/context/registry.h"
#include "render/opengl/effect_resources.h"

namespace Tumbra::Renderer3D::OpenGL::EffectPasses {

namespace {

EffectResources& resources() {
    if (EffectResources* found = TmGlobals->find<EffectResources>()) return *found;
    return TmGlobals->emplace<EffectResources>();
}

}  // namespace

bool prepare(std::int32_t width, std::int32_t height) {
    return prepareEffectResources(resources(), width, height);
}

void release() {
    if (EffectResources* found = TmGlobals->find<EffectResources>()) destroyGLResources(*found);
}

void saveState() {
    resources().saved = EffectGLState::save();
}

void restoreState() {
    resources().saved.restore();
}

void beginImage() {
    beginEffectImage(resources());
}

void blur(int radius) {
    applySeparableBlur(resources(), radius);
}

void colorise(float hueDegrees, float lightness, float saturation) {
    applyColorise(resources(), hueDegrees, lightness, saturation);
}

void dropShadow(const DropShadowPass& shadow) {
    applyDropShadow(resources(), shadow);
}

void composite(bool additive, float intensity) {
    compositeEffectImage(resources(), additive, intensity);
}

}  // namespace Tumbra::Renderer3D::OpenGL::EffectPasses
