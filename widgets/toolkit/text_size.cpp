#include "widgets/toolkit/text_size.h"

#include <imgui_internal.h>

#include <stdexcept>

namespace UI {

namespace {

void requireFont(const std::string& what) {
    const ImGuiContext* context = ImGui::GetCurrentContext();
    if (!context || !context->Font) throw std::logic_error(what + " needs a Dear ImGui frame");
}

}  // namespace

ImVec2 textSize(const std::string& text) {
    requireFont("Measuring \"" + text + "\"");
    return ImGui::CalcTextSize(text.c_str());
}

float fontSize() {
    requireFont("The font size");
    return ImGui::GetFontSize();
}

}  // namespace UI
