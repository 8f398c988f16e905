#include <imgui.h>

#include "core/components/debug_drawable_component.h"
#include "core/components/scale_component.h"
#include "core/context/name_component.h"
#include "core/context/registry.h"
#include "core/context/render_state.h"
#include "interface/renderer2d/renderer2d.h"
#include "interface/renderer2d/session.h"

namespace Tumbra::Renderer2D {

namespace {

const ImVec2 kWindowSize(320.0f, 200.0f);
constexpr float kCircleRadius = 30.0f;  ///< pixels
const ImColor kCircleColor(0.6f, 0.8f, 0.2f, 1.0f);

/// The x scale of the last test item in storage order (views walk it
/// backward), truncated; 0 without one.
int testItemScale() {
    const auto items =
        TmRegistry.view<TmDebugDrawableComponent, TmScaleComponent, TmNameComponent>();
    const auto last = items.begin();
    return last == items.end() ? 0 : int(TmRegistry.get<TmScaleComponent>(*last).absolute.x);
}

}  // namespace

TmStatus renderTest() {
    if (!inFrame()) return TmStatus::kSuccess;
    const auto& state = TmGlobals->get<TmRenderStateComponent>();
    // A copy, read again every frame: the slider does not change the item.
    int scale = testItemScale();
    ImGui::SetNextWindowSize(kWindowSize);
    ImGui::Begin("Test Window");
    ImGui::GetWindowDrawList()->AddCircleFilled(
        ImVec2(float(state.viewportWidth) / 3.0f, float(state.viewportHeight) / 3.0f),
        kCircleRadius, kCircleColor);
    ImGui::SliderInt("Test Item Scale", &scale, 0, 100, "%d");
    ImGui::Text("Current value: %d", scale);
    ImGui::End();
    return TmStatus::kSuccess;
}

}  // namespace Tumbra::Renderer2D
