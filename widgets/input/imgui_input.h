#pragma once

// Input into the current Dear ImGui context. This Dear ImGui (1.86) has no
// input event queue: the calls write its io state (MouseDown, MousePos,
// MouseWheel, KeysDown, KeyCtrl...) at once, so a press and a release
// within one interface frame leave only the release. Without a current
// context (after the renderer destroyed its own) they do nothing.

namespace Tumbra::ImGuiInput {

/// Button 0 left, 1 right, 2 middle.
void addMouseButtonEvent(int button, bool down);
void addMousePosEvent(float x, float y);
void addMouseWheelEvent(float x, float y);
/// A named key (ImGuiNamedKey) or a modifier key (ImGuiModifierKey); the
/// context's KeyMap slots are pointed at the named keys on the way.
void addKeyEvent(int key, bool down);
void addInputCharacter(unsigned int codepoint);

/// When the library runs headless (kExecutingScript), one empty interface
/// frame, so that the input takes effect; none while a frame is open or on
/// a context without a display size or a built font atlas.
void headlessFrame();

/// Whether the interface wants the mouse (its last frame's answer).
bool wantCaptureMouse();

}  // namespace Tumbra::ImGuiInput
