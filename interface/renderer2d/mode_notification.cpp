#include <imgui.h>

#include "core/context/context_state.h"
#include "interface/imgui_impl_tumbra/vector_operators.h"
#include "interface/renderer2d/renderer2d.h"
#include "interface/renderer2d/session.h"
#include "render/util2d/px.h"

namespace Tumbra::Renderer2D {

namespace {

constexpr ImU32 kBackground = 0x553333EE;  ///< Dear ImGui's packing: alpha highest, red lowest
constexpr ImGuiWindowFlags kFlags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                                    ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoCollapse |
                                    ImGuiWindowFlags_NoMouseInputs | ImGuiWindowFlags_NoNavInputs |
                                    ImGuiWindowFlags_NoNavFocus;

const char* modeText(TmMode mode) {
    switch (mode) {
    case TmMode::kShapeMode:
        return "Shape Mode";
    case TmMode::kLimitMode:
        return "Limit Mode";
    case TmMode::kConstraintMode:
        return "Constraint Mode";
    case TmMode::kLiveMode:
        return "Live Mode";
    case TmMode::kPerformanceMode:
        return "Performance Mode";
    default:
        return "Scene Scale Mode";
    }
}

}  // namespace

void submitModeNotification() {
    if (!inFrame()) return;
    const char* text = modeText(Scene::getMode());
    const ImVec2 size = ImGui::CalcTextSize(text);
    const float margin = Util2D::px(5);
    ImGui::SetNextWindowPos(ImGui::GetIO().DisplaySize * 0.5f - size * 0.5f, ImGuiCond_None,
                            ImVec2(0.0f, 0.0f));
    ImGui::SetNextWindowSize(ImVec2(size.x + 2.0f * margin, size.y + margin));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, margin);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(margin, margin));
    ImGui::PushStyleColor(ImGuiCol_WindowBg, kBackground);
    ImGui::Begin("Mode Notification", nullptr, kFlags);
    ImGui::TextUnformatted(text);
    ImGui::PopStyleVar(2);
    ImGui::PopStyleColor();
    ImGui::End();
}

}  // namespace Tumbra::Renderer2D
