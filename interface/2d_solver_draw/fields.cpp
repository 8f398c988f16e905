#include <vector>

#include "core/components/fields_component.h"
#include "core/context/registry.h"
#include "interface/2d_solver_draw/overlay_drawing.h"
#include "interface/2d_solver_draw/overlays.h"
#include "interface/imgui_impl_tumbra/vector_operators.h"
#include "render/drawables/drawable_lookups.h"
#include "render/util2d/px.h"

namespace Tumbra::Renderer2D {

namespace {

/// The pixels of the line's points up to the first outside the frustum.
std::vector<ImVec2> visiblePart(const TmFieldsDrawableComponent::Line& line,
                                const Math::Matrix4d& rest) {
    std::vector<ImVec2> pixels;
    for (const Math::Vector3d& point : line.points) {
        const Math::Vector3d placed = transformPoint(rest, point);
        if (!insideFrustum(placed)) break;
        pixels.push_back(screen(placed));
    }
    return pixels;
}

ImU32 colorAt(const TmFieldsDrawableComponent::Line& line, std::size_t i) {
    return i < line.colors.size() ? packed(line.colors[i]) : packed({1.0f, 1.0f, 1.0f, 1.0f});
}

float dot(const ImVec2& a, const ImVec2& b) {
    return a.x * b.x + a.y * b.y;
}

}  // namespace

void Fields(ecs::entity solver, const TmSimulationSample&) {
    ImDrawList* list = overlayDrawList();
    const auto* fields = TmRegistry.try_get<TmFieldsDrawableComponent>(solver);
    if (!list || !fields) return;
    const Math::Matrix4d rest = Renderer3D::solverRest(solver);
    for (const TmFieldsDrawableComponent::Line& line : fields->lines) {
        if (line.points.size() < 3) continue;
        const std::vector<ImVec2> s = visiblePart(line, rest);
        if (s.empty()) continue;
        list->AddCircleFilled(s[0], Util2D::px(1.5), colorAt(line, 0));
        // The segment into the last point is left out.
        for (std::size_t i = 2; i < s.size(); ++i) {
            const ImVec2 u = normalised(s[i - 1] - s[i - 2]);
            const ImVec2 v = normalised(s[i] - s[i - 1]);
            if (dot(u, v) < 0.0f) break;  // a turn sharper than a right angle
            list->AddLine(s[i - 2], s[i - 1], colorAt(line, i - 1), Util2D::px(1));
        }
    }
}

}  // namespace Tumbra::Renderer2D
