#pragma once

#include <cstdint>

// Sent at once by the renderers.

struct TmPreRenderEvent {};
struct TmPostRenderEvent {};
/// The host's GPU state is about to be saved.
struct TmRenderSaveStateEvent {};
/// The host's GPU state is about to be restored.
struct TmRenderRestoreStateEvent {};
struct TmRendererInitialisedEvent {};

/// The viewport changed size, in pixels; only the script layer listens.
struct TmViewportResizeEvent {
    std::int32_t width = 0;
    std::int32_t height = 0;
};
