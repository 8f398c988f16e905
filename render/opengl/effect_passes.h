#pragma once

#include <array>
#include <cstdint>

// The interface's door to the effect passes of its off-screen draw lists
// (effect_resources.h), free of GL types: the passes work on the effect GL
// objects of the registry context (made on first use). Host thread only,
// with the context current.
namespace Tumbra::Renderer3D::OpenGL::EffectPasses {

/// The drop shadow's values as its pass reads them.
struct DropShadowPass {
    std::array<float, 4> color{};   ///< RGBA, 0 to 1, not premultiplied
    std::array<float, 2> offset{};  ///< pixels
    int radius = 1;                 ///< pixels, clamped to 1..64
    float spread = 0.0f;
};

/// Makes the GL objects on first use, or follows a change of size (pixels);
/// false, with the message on the warning stream and nothing left, when a
/// program fails to load.
bool prepare(std::int32_t width, std::int32_t height);
/// Releases every effect GL object; nothing when there are none.
void release();

/// Saves the GL state the effect frame changes; `restoreState` puts it back.
void saveState();
void restoreState();

/// An empty image for the next list, bound for drawing.
void beginImage();
void blur(int radius);
void colorise(float hueDegrees, float lightness, float saturation);
void dropShadow(const DropShadowPass& shadow);
/// Blends the image times intensity over framebuffer 0, additively or over.
void composite(bool additive, float intensity);

}  // namespace Tumbra::Renderer3D::OpenGL::EffectPasses
