#pragma once

#include <functional>

#include "core/shared/enums.h"

// The render passes of a frame, in a table that the frame runs in its fixed
// order, so that each pass can be swapped in (and recorded by tests). The
// passes are free functions of the OpenGL layer that look up what they need
// by name and do nothing when something is missing. Host thread only.
namespace Tumbra::Renderer3D::OpenGL {

struct FramePasses {
    /// The background without a host framebuffer.
    std::function<void()> skybox;
    /// The passes of a depth layer, in this order within the layer.
    std::function<void(TmRenderLayer)> wireframe;
    std::function<void(TmRenderLayer)> immediateLines;
    std::function<void(TmRenderLayer)> immediateFilled;
    std::function<void(TmRenderLayer)> outlines;
    std::function<void()> geometry;
    std::function<void()> ssao;
    std::function<void()> cascadedShadows;
    std::function<void()> raytracedShadows;
    std::function<void()> lighting;
    std::function<void()> ghosting;
    std::function<void()> limits;
    std::function<void()> combinedOutline;
    /// Writes "PostProcessed" of "FinalImage" from the lighting target.
    std::function<void()> postProcessing;
};

/// The table the frame runs; assignable.
FramePasses& framePasses();

/// The table as the library builds it.
FramePasses defaultFramePasses();

/// The stand-in of the lighting pass: the G-buffer colour, flat shaded by
/// the frame's light (ambient plus diffuse), into the lighting target where
/// the G-buffer holds geometry.
void flatShadePass();

/// The stand-in of post-processing: the lighting target copied into
/// "PostProcessed" of "FinalImage".
void copyToFinalImagePass();

}  // namespace Tumbra::Renderer3D::OpenGL
