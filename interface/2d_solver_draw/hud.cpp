#include <algorithm>

#include "core/components/solver_component.h"
#include "core/components/time_component.h"
#include "core/context/application_state.h"
#include "core/context/registry.h"
#include "interface/2d_solver_draw/overlay_colors.h"
#include "interface/2d_solver_draw/overlay_drawing.h"
#include "interface/2d_solver_draw/overlays.h"
#include "render/util2d/px.h"

namespace Tumbra::Renderer2D {

namespace {

constexpr ImGuiWindowFlags kHudFlags =
    ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
    ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoSavedSettings;

/// The frames of the playback range a full cache bar stands for, at least 1.
double cachedFrames() {
    const auto& application = TmGlobals->get<TmApplicationStateComponent>();
    const int n = application.endFrame - application.startFrame - 1;
    return n < 2 ? 1.0 : double(n);
}

/// The cache bar with the play head over it, in a window of its own.
void cacheBar(const TmTimeComponent& time) {
    static const float width = Util2D::px(200);
    static const float height = Util2D::px(75);
    static const float padding = Util2D::px(30);
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    const double n = cachedFrames();
    const float cached = float(time.simulationFrame / n);
    const float head = float(std::min(double(time.currentFrame), n) / n);
    ImGui::SetNextWindowPos(ImVec2(display.x / 2 - width / 2, display.y - height - padding));
    ImGui::SetNextWindowSize(ImVec2(width + Util2D::px(20), height));
    ImGui::Begin("hud1", nullptr, kHudFlags);
    ImGui::TextUnformatted("cache");
    const ImVec2 q = ImGui::GetCursorScreenPos();
    ImGui::ProgressBar(cached, ImVec2(width + Util2D::px(2), Util2D::px(5)), "");
    const float x = q.x + (width - 2) * head;
    ImGui::GetWindowDrawList()->AddLine(ImVec2(x, q.y - Util2D::px(2)),
                                        ImVec2(x, q.y + Util2D::px(5)), packed(gWhiteColor),
                                        Util2D::px(2));
    ImGui::End();
}

}  // namespace

void Hud(ecs::entity solver) {
    if (!overlayDrawList()) return;
    const auto* settings = TmRegistry.try_get<TmSolverComponent>(solver);
    const auto* time = TmRegistry.try_get<TmTimeComponent>(solver);
    if (!settings || !time) return;
    if (settings->cacheMethod == TmCacheMethod::kStatic) return cacheBar(*time);
    if (settings->frameSkipped && settings->timeMethod == TmTimeMethod::kConsistent) {
        const ImVec2 display = ImGui::GetIO().DisplaySize;
        ImGui::SetCursorPos(ImVec2(0.15f * display.x, display.y - Util2D::px(22)));
        ImGui::TextUnformatted("skipped");
    }
}

}  // namespace Tumbra::Renderer2D
