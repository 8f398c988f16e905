#include "widgets/input/imgui_input.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <utility>

#include "core/context/library_context.h"
#include "core/context/registry.h"
#include "widgets/input/imgui_keys.h"

namespace Tumbra::ImGuiInput {

namespace {

using namespace KeyboardInput;

/// The KeysDown index of a named key.
constexpr int indexOf(int namedKey) {
    return namedKey - kNamedKeyBegin;
}

/// Dear ImGui's own 22 keys (text editing, navigation) find the named ones.
void mapKeys(ImGuiIO& io) {
    // Its first fifteen, Tab to Escape, are the named keys' first fifteen.
    for (int key = ImGuiKey_Tab; key <= ImGuiKey_Escape; ++key)
        io.KeyMap[key] = indexOf(ImGuiNamedKey_Tab + key);
    const std::pair<int, int> rest[] = {{ImGuiKey_KeyPadEnter, ImGuiNamedKey_KeypadEnter},
                                        {ImGuiKey_A, ImGuiNamedKey_A},
                                        {ImGuiKey_C, ImGuiNamedKey_A + 2},
                                        {ImGuiKey_V, ImGuiNamedKey_A + 21},
                                        {ImGuiKey_X, ImGuiNamedKey_A + 23},
                                        {ImGuiKey_Y, ImGuiNamedKey_A + 24},
                                        {ImGuiKey_Z, ImGuiNamedKey_Z}};
    for (const auto& [slot, named] : rest) io.KeyMap[slot] = indexOf(named);
}

bool* modifierOf(ImGuiIO& io, int key) {
    switch (key) {
    case ImGuiModifierKey_Ctrl:
        return &io.KeyCtrl;
    case ImGuiModifierKey_Shift:
        return &io.KeyShift;
    case ImGuiModifierKey_Alt:
        return &io.KeyAlt;
    case ImGuiModifierKey_Super:
        return &io.KeySuper;
    default:
        return nullptr;
    }
}

ImGuiKeyModFlags mergedModifiers(const ImGuiIO& io) {
    return (io.KeyCtrl ? ImGuiKeyModFlags_Ctrl : 0) | (io.KeyShift ? ImGuiKeyModFlags_Shift : 0) |
           (io.KeyAlt ? ImGuiKeyModFlags_Alt : 0) | (io.KeySuper ? ImGuiKeyModFlags_Super : 0);
}

/// The current context's input state; null between a destroyed interface
/// context and the next (TmRenderDestroy leaves none current).
ImGuiIO* currentIO() {
    return ImGui::GetCurrentContext() ? &ImGui::GetIO() : nullptr;
}

/// Whether a frame may begin now: none is open (a script may inject input
/// while the interface draws) and the context has a display size and a
/// built font atlas (a context that the 2D renderer made gets both at its
/// first frame). Dear ImGui stops the process otherwise.
bool canBeginFrame(const ImGuiIO& io) {
    return !ImGui::GetCurrentContext()->WithinFrameScope && io.DisplaySize.x >= 0.0f &&
           io.DisplaySize.y >= 0.0f && io.Fonts->IsBuilt();
}

}  // namespace

void addMouseButtonEvent(int button, bool down) {
    if (ImGuiIO* io = currentIO()) io->MouseDown[button] = down;
}

void addMousePosEvent(float x, float y) {
    if (ImGuiIO* io = currentIO()) io->MousePos = ImVec2(x, y);
}

void addMouseWheelEvent(float x, float y) {
    ImGuiIO* io = currentIO();
    if (!io) return;
    io->MouseWheelH += x;
    io->MouseWheel += y;
}

void addKeyEvent(int key, bool down) {
    ImGuiIO* io = currentIO();
    if (!io) return;
    if (bool* modifier = modifierOf(*io, key)) {
        *modifier = down;
        // Inside a frame Dear ImGui checks at its end that the merged flags
        // match the four keys, and stops the process when they do not.
        if (ImGui::GetCurrentContext()->WithinFrameScope) io->KeyMods = mergedModifiers(*io);
        return;
    }
    if (key < kNamedKeyBegin || key >= kNamedKeyEnd) return;
    mapKeys(*io);
    io->KeysDown[indexOf(key)] = down;
}

void addInputCharacter(unsigned int codepoint) {
    if (ImGuiIO* io = currentIO()) io->AddInputCharacter(codepoint);
}

void headlessFrame() {
    if (!any(TmGlobals->get<TmContext>().state & TmContextState::kExecutingScript)) return;
    const ImGuiIO* io = currentIO();
    if (!io || !canBeginFrame(*io)) return;
    ImGui::NewFrame();
    ImGui::EndFrame();
}

bool wantCaptureMouse() {
    const ImGuiIO* io = currentIO();
    return io && io->WantCaptureMouse;
}

}  // namespace Tumbra::ImGuiInput
