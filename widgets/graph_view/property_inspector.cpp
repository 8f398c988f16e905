#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "core/host/host_interface.h"
#include "render/util2d/px.h"
#include "scene/properties/property_values.h"
#include "widgets/graph_view/graph_2d.h"

// The box beside a vertex of the dependency view: the property's value in
// the library and in the host, and how many nodes feed it.
namespace Tumbra::Renderer2D {

namespace {

struct ValueTexts {
    std::string core;
    std::string host;
};

ValueTexts valueTexts(const TmProperty& property) {
    Host::Interface* host = Host::getInterface();
    const ecs::entity entity = property.getEntity();
    const std::string& name = property.getName();
    switch (property.getType()) {
    case TmPropertyType::kScalar:
        return {std::to_string(static_cast<const TmScalarProperty&>(property).value()),
                std::to_string(host->getScalar(entity, name))};
    case TmPropertyType::kInteger:
        return {std::to_string(static_cast<const TmIntegerProperty&>(property).value()),
                std::to_string(host->getInteger(entity, name))};
    case TmPropertyType::kTime:
        return {fmt::format("{:.2f}", static_cast<const TmTimeProperty&>(property).value()),
                fmt::format("{:.2f}", host->getTime(entity, name))};
    case TmPropertyType::kMessage:
        return {"kMessage", "kMessage"};
    default:
        return {"Unknown", "Unknown"};
    }
}

}  // namespace

std::array<std::string, 3> inspectorLines(const TmProperty& property, std::size_t incoming) {
    const ValueTexts texts = valueTexts(property);
    return {"Core: " + texts.core, "Host: " + texts.host, fmt::format("Count: {}", incoming)};
}

void DependencyGraph2D::renderInspector(const drag::node& node) {
    const _NodePayload& payload = canvas_.getPayload(node.u);
    if (!payload.property) return;
    const TmProperty& property = *payload.property;
    const ImRect rect = canvas_.getNodeRect(property.getName(), canvas_.toScreen(node.pos));
    const ImVec2 anchor = rect.Max;
    const std::array<std::string, 3> lines = inspectorLines(
        property, canvas_.graph->getIncoming(canvas_.state.indexToNode.at(node.u)).size());
    ImVec2 sizes[3];
    ImVec2 box{0.0f, 0.0f};
    for (int i = 0; i < 3; ++i) {
        sizes[i] = ImGui::CalcTextSize(lines[i].c_str());
        box.x = std::max(box.x, sizes[i].x);
        box.y += sizes[i].y;
    }
    const ImVec2 margin{Util2D::px(10), Util2D::px(5)};
    const ImVec2 shadow{Util2D::px(2), Util2D::px(2)};
    ImDrawList* drawList = ImGui::GetWindowDrawList();
    drawList->AddRectFilled(anchor - margin + shadow, anchor + box + margin + shadow, 0x88000000);
    drawList->AddRectFilled(anchor - margin, anchor + box + margin, 0xFF111111);
    drawList->AddRect(anchor - margin, anchor + box + margin, 0xFF333333, 0.0f, 0, 1.0f);
    ImVec2 at = anchor;
    for (int i = 0; i < 3; ++i) {
        drawList->AddText(at, 0xFFFFFFFF, lines[i].c_str());
        at.y += sizes[i].y;
    }
}

}  // namespace Tumbra::Renderer2D
