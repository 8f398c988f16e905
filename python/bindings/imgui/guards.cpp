#include "python/bindings/imgui/guards.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <stdexcept>
#include <string>

namespace Tumbra::Bindings::ImGuiModule {

void requireContext() {
    require(ImGui::GetCurrentContext() != nullptr, "No Dear ImGui context exists");
}

void requireFrame() {
    requireContext();
    require(ImGui::GetCurrentContext()->WithinFrameScope, "No Dear ImGui frame is open");
}

namespace {

/// The first stack that differs from its size at Begin, or null. A popup's
/// Begin enters the popup stack after it took the sizes; its End leaves it.
const char* unbalancedStack(const ImGuiStackSizes& begin, bool popup) {
    ImGuiStackSizes now;
    now.SetToCurrentState();
    if (now.SizeOfIDStack != begin.SizeOfIDStack) return "PushID/PopID";
    if (now.SizeOfColorStack != begin.SizeOfColorStack) return "PushStyleColor/PopStyleColor";
    if (now.SizeOfStyleVarStack != begin.SizeOfStyleVarStack) return "PushStyleVar/PopStyleVar";
    if (now.SizeOfFontStack != begin.SizeOfFontStack) return "PushFont/PopFont";
    if (now.SizeOfFocusScopeStack != begin.SizeOfFocusScopeStack) return "focus scope";
    if (now.SizeOfGroupStack != begin.SizeOfGroupStack) return "BeginGroup/EndGroup";
    if (now.SizeOfItemFlagsStack != begin.SizeOfItemFlagsStack) return "item flag";
    if (now.SizeOfBeginPopupStack != begin.SizeOfBeginPopupStack + (popup ? 1 : 0))
        return "BeginPopup/EndPopup";
    if (now.SizeOfDisabledStack != begin.SizeOfDisabledStack) return "BeginDisabled/EndDisabled";
    return nullptr;
}

}  // namespace

void requireEndable(const char* what, int required, int refused) {
    requireFrame();
    ImGuiContext& g = *ImGui::GetCurrentContext();
    if (g.CurrentWindowStack.Size <= 1)
        throw std::runtime_error(std::string(what) + " without a window to end");
    const int flags = g.CurrentWindow->Flags;
    if ((flags & required) != required || (flags & refused) != 0)
        throw std::runtime_error(std::string(what) + " does not end the current window \"" +
                                 g.CurrentWindow->Name + "\"");
    if (const char* stack = unbalancedStack(g.CurrentWindowStack.back().StackSizesOnBegin,
                                            (flags & ImGuiWindowFlags_Popup) != 0))
        throw std::runtime_error(std::string(what) + " with unbalanced " + stack +
                                 " calls in the window \"" + g.CurrentWindow->Name + "\"");
}

int condition(int cond) {
    require(cond >= 0 && (cond & (cond - 1)) == 0, "Not one condition (ImGuiCond_)");
    return cond;
}

void require(bool holds, const char* message) {
    if (!holds) throw std::runtime_error(message);
}

}  // namespace Tumbra::Bindings::ImGuiModule
