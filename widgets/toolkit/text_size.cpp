#include "widgets/toolkit/text_size.h"

#include <imgui_internal.h>

#include <stdexcept>

namespace UI {

ImVec2 textSize(const std::string& text) {
    const ImGuiContext* context = ImGui::GetCurrentContext();
    if (!context || !context->Font)
        throw std::logic_error("Measuring \"" + text + "\" needs a Dear ImGui frame");
    return ImGui::CalcTextSize(text.c_str());
}

}  // namespace UI
