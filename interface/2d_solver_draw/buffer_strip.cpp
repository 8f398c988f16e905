#include "interface/2d_solver_draw/overlay_drawing.h"
#include "interface/2d_solver_draw/overlays.h"
#include "render/util2d/px.h"

namespace Tumbra::Renderer2D {

namespace {

constexpr TmColor rgba255(int r, int g, int b, int a) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

/// The strip's colour of a simulation sample.
TmColor simulationColor(TmSampleState state) {
    switch (state) {
    case TmSampleState::kActive:
        return rgba255(188, 122, 52, 255);
    case TmSampleState::kInactive:
        return rgba255(10, 10, 10, 255);
    case TmSampleState::kCopied:
        return rgba255(5, 100, 0, 255);
    default:
        return {1.0f, 1.0f, 1.0f, 0.0f};
    }
}

constexpr TmColor kAnimationActive = rgba255(255, 246, 78, 255);

/// One mark per sample across the display's width, from y `top` down to `bottom`.
template <typename Samples, typename ColorOf>
void marks(ImDrawList& list, const Samples& samples, float top, float bottom, ColorOf colorOf) {
    if (samples.empty()) return;
    const float step = ImGui::GetIO().DisplaySize.x / float(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        TmColor color;
        if (!colorOf(samples[i].state, color)) continue;
        const float x = float(i) * step + step / 2;
        list.AddLine(ImVec2(x, bottom), ImVec2(x, top), packed(color), 1 + step);
    }
}

}  // namespace

void Buffer(ecs::entity, const TmAnimationBufferComponent& animation,
            const TmSimulationBufferComponent& simulation) {
    ImDrawList* list = overlayDrawList();
    if (!list) return;
    static const float h = Util2D::px(2);
    static const float gap = Util2D::px(1);
    const float bottom = ImGui::GetIO().DisplaySize.y;
    marks(*list, simulation.samples, bottom - 1 - h, bottom - 1,
          [](TmSampleState state, TmColor& color) {
              color = simulationColor(state);
              return true;
          });
    marks(*list, animation.samples, bottom - 2 * h - 1 - gap, bottom - h - 1 - gap,
          [](TmSampleState state, TmColor& color) {
              color = kAnimationActive;
              return state == TmSampleState::kActive;
          });
}

}  // namespace Tumbra::Renderer2D
