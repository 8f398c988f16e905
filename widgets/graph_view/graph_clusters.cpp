#include <cfloat>
#include <cmath>
#include <map>
#include <numbers>

#include "core/host/host_interface.h"
#include "render/util2d/px.h"
#include "scene/entities/names.h"
#include "scene/states/entity_state.h"
#include "widgets/graph_view/convex_hull.h"
#include "widgets/graph_view/graph_canvas.h"

// The cluster pass: one filled outline around the nodes of each entity.
namespace UI {

namespace {

using Tumbra::Util2D::px;

constexpr TmColor kSelectedOutline{0.054902f, 1.0f, 0.364706f, 1.0f};
constexpr TmColor kInvalidFill{0.133333f, 0.133333f, 0.133333f, 1.0f};
constexpr TmColor kInvalidOutline{0.2f, 0.2f, 0.2f, 1.0f};

/// Sixteen points on a circle, the last repeating the first.
void appendRing(std::vector<ImVec2>& points, ImVec2 c, double r) {
    for (int k = 0; k <= 15; ++k) {
        const double theta = 2.0 * std::numbers::pi * k / 15.0;
        points.emplace_back(float(double(c.x) + r * std::sin(theta)),
                            float(double(c.y) + r * std::cos(theta)));
    }
}

/// The corners of a rectangle grown by p on every side.
void appendCorners(std::vector<ImVec2>& points, const ImRect& r, float p) {
    points.emplace_back(r.Min.x - p, r.Min.y - p);
    points.emplace_back(r.Max.x + p, r.Max.y + p);
    points.emplace_back(r.Max.x + p, r.Min.y - p);
    points.emplace_back(r.Min.x - p, r.Max.y + p);
}

ImRect boundingBox(const std::vector<ImVec2>& points) {
    ImRect box({FLT_MAX, FLT_MAX}, {FLT_MIN, FLT_MIN});
    for (const ImVec2& p : points) box.Add(p);
    return box;
}

}  // namespace

void GraphCanvas::drawClusters(ImDrawList* drawList) {
    std::map<Tumbra::ecs::entity, std::vector<ImVec2>> clusters;
    const float margin = isClose() ? px(5) : 0.0f;
    for (const Tumbra::drag::node& node : state.layout->nodes()) {
        std::vector<ImVec2>& points = clusters[getPayload(node.u).entity];
        const ImVec2 c = toScreen(node.pos);
        if (!isRealClose())
            appendRing(points, c, double(node.size) + double(margin));
        else
            appendCorners(points, getNodeRect(getLabel(node.u), c), px(2));
    }
    for (const auto& [entity, points] : clusters) {
        const std::vector<ImVec2> hull = Graham::closedHull(points);
        if (hull.empty()) continue;
        const TmColor base = getColor(entity);
        TmColor fill = base._multHelper(0.45f + 0.2f * state.computedHighlights[entity].value);
        TmColor outline = base._multHelper(1.25f);
        float width = px(1);
        if (isSelected(entity)) {
            outline = kSelectedOutline;
            width = px(2);
        }
        if (state.computedHighlights[entity].value > 0.0f) width = px(3);
        if (!Tumbra::Scene::valid(entity)) {
            fill = kInvalidFill;
            outline = kInvalidOutline;
        }
        const ImRect box = boundingBox(points);
        if (!overlapsCanvas(box)) continue;
        if (ImGui::IsMouseHoveringRect(box.Min, box.Max)) {
            fill = fill._multHelper(1.25f);
            if (ImGui::IsMouseClicked(ImGuiMouseButton_Left, false))
                (void)Tumbra::Host::getInterface()->setSelection({entity});
        }
        drawList->AddConvexPolyFilled(hull.data(), int(hull.size()), fill.toHex());
        drawList->AddPolyline(hull.data(), int(hull.size()), outline.toHex(), 0, width);
        if (isClose()) {
            const float size = ImGui::GetFontSize();
            drawList->AddText(ImGui::GetFont(), size, {box.Min.x, box.Min.y - (size + px(3))},
                              0xFFFFFFFF, Tumbra::Scene::getName(entity).c_str());
        }
    }
}

}  // namespace UI
