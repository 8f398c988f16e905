#pragma once

#include <imgui.h>

#include <span>

#include "interface/2d_effects/effect_params.h"

// Free-standing Dear ImGui draw lists submitted with image effects, drawn off
// screen and composited over framebuffer 0 at the end of the 2D frame
// (render/opengl/effect_passes.h does the GL work). A submitted list belongs
// to the queue and is destroyed when the queue is consumed. Host thread only.
namespace Tumbra::Renderer2D {

/// One submission.
struct TmPendingDrawList {
    ImDrawList* list = nullptr;
    EffectList effects;
};

/// Appends the list and its effects to the queue; a null list is ignored.
void queuePendingDrawList(ImDrawList* list, EffectList&& effects);

/// Inside the OpenGL context, after the frame's interface has been drawn:
/// draws every queued list with its effects in order, composites it over
/// framebuffer 0 and restores the GL state; then consumes the queue, also
/// when nothing could be drawn (another back end, no Dear ImGui OpenGL
/// renderer running, an empty display, a program that failed to load). Lists without commands, indices or
/// vertices are skipped.
void renderPendingDrawLists();

/// Consumes the queue without drawing and releases the effect GL objects.
void destroyPendingDrawLists();

/// The number of queued submissions.
int pendingDrawListCount();

/// The queued submissions in order; valid until the queue changes.
std::span<const TmPendingDrawList> queuedDrawLists();

}  // namespace Tumbra::Renderer2D
