#pragma once

// Dear ImGui's platform back end for a window the host owns: the display
// size comes from the render state, the time step from a stopwatch, the
// clipboard from the host interface, and the interface's wish for the mouse
// goes to the manipulator. Host thread, with the Dear ImGui context current.

/// Installs the back end (named "imgui_impl_tumbra") and its clipboard,
/// applies the interface's style and input settings; true. Once per context.
bool ImGui_ImplTumbra_Init();

/// Before each ImGui::NewFrame: the display size (`windowWidth` x
/// `windowHeight` of the render state), the time since the previous frame,
/// and `TmManipulator::wantCaptureMouse` as the negation of the interface's
/// want-capture-mouse answer of the previous frame.
void ImGui_ImplTumbra_NewFrame();

/// Removes the back end from the context; before the context is destroyed.
void ImGui_ImplTumbra_Shutdown();

/// The host interface's clipboard text, kept until the next read; empty
/// without a host interface. Dear ImGui's clipboard callback.
const char* ImGui_ImplTumbra_GetClipboardText(void* userData);

/// Hands the text (empty for null) to the host interface's clipboard;
/// nothing without a host interface. Dear ImGui's clipboard callback.
void ImGui_ImplTumbra_SetClipboardText(void* userData, const char* text);
