#pragma once

#include "core/ecs/entity.h"
#include "core/shared/enums.h"

// The 2D renderer: the immediate-mode interface on Dear ImGui inside the
// host's OpenGL context. The render entry points start and stop it and
// bracket a 2D frame inside every render frame; TmRenderBegin2D and
// TmRenderEnd2D bracket one on its own. Host thread only.
namespace Tumbra::Renderer2D {

/// Starts a session (session.h): a new Dear ImGui context in place of the
/// current one, both back ends, the fonts and the icon atlases; then emits
/// TmRendererInitialisedEvent. kSuccess; kFailure, logged, without a current
/// OpenGL context. A running session is stopped first. The host pointer is
/// not used.
TmStatus init(void* host);

/// Stops the session, leaving no Dear ImGui context current; kFailure
/// without a Dear ImGui context or a session.
TmStatus destroy();

/// Emits TmRenderSaveStateEvent and begins a 2D frame; kFailure without a
/// Dear ImGui context or a session.
TmStatus beginDrawable();

/// Ends the 2D frame and draws it into the framebuffer bound for drawing;
/// kFailure without a Dear ImGui context, a session or a begun frame.
TmStatus endDrawable();

/// Inside a 2D frame: the solver's overlays (interface/2d_solver_draw) in a
/// transparent window "Tm.3DView#<viewport entity>" over the render state's
/// viewport, those the viewport's flags for the solver ask for. kFailure,
/// opening no window, outside a frame, for a disabled solver or when one of
/// its three buffers holds no sample; else kSuccess. An overlay that throws
/// a std::exception ends the overlays for the frame with a warning on the
/// "Renderer" logger.
TmStatus submitScene(ecs::entity solver);

/// Inside a 2D frame: the current interaction mode's name in a small window
/// "Mode Notification" in the middle of the display.
void submitModeNotification();

/// Inside a 2D frame: the window "Test Window" with a filled circle at a third
/// of the viewport's width and height and a slider over the render test
/// item's scale. kSuccess.
TmStatus renderTest();

}  // namespace Tumbra::Renderer2D
