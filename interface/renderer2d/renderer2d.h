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

/// The solver's overlays; none yet: kSuccess.
TmStatus submitScene(ecs::entity scene);

/// Inside a 2D frame: the current interaction mode's name in a small window
/// "Mode Notification" in the middle of the display.
void submitModeNotification();

/// Inside a 2D frame: the window "Test Window" with a filled circle at a third
/// of the viewport's width and height and a slider over the render test
/// item's scale. kSuccess.
TmStatus renderTest();

}  // namespace Tumbra::Renderer2D
