#include "widgets/graph_view/graph_canvas.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "core/context/registry.h"
#include "core/context/selection_state.h"
#include "core/context/stopwatch.h"
#include "core/host/host_interface.h"
#include "core/logging/loggers.h"
#include "render/util2d/fonts.h"
#include "render/util2d/px.h"
#include "scene/entities/names.h"
#include "scene/properties/property.h"
#include "scene/states/entity_state.h"

namespace UI {

namespace {

using Tumbra::Util2D::px;

constexpr ImU32 kWhite = 0xFFFFFFFF;
constexpr ImU32 kEdge = 0xFF666666;
constexpr ImU32 kDisabledEdge = 0xFF222222;
constexpr ImU32 kInvalidVertex = 0xFF333333;
constexpr TmColor kDefaultColor{0.6f, 0.933333f, 0.2f, 1.0f};
constexpr TmColor kInvalidEdge{0.2f, 0.2f, 0.2f, 1.0f};

/// The bold font while it lives: the vertices' labels and boxes.
class BoldFont {
public:
    BoldFont() {
        const Tumbra::Util2D::Fonts* fonts = TmGlobals->find<Tumbra::Util2D::Fonts>();
        pushed_ = fonts && fonts->OpenSansBold;
        if (pushed_) ImGui::PushFont(fonts->OpenSansBold);
    }
    ~BoldFont() {
        if (pushed_) ImGui::PopFont();
    }
    BoldFont(const BoldFont&) = delete;
    BoldFont& operator=(const BoldFont&) = delete;

private:
    bool pushed_ = false;
};

ImVec2 scaleAbout(ImVec2 pivot, ImVec2 pan, float factor) {
    return pivot - (pivot - pan) * factor;
}

}  // namespace

GraphCanvas::GraphCanvas(TmDirectedGraph* shown, const GraphOptions& settings)
    : graph(shown), options(settings) {}

void GraphCanvas::draw(const Frame& frame) {
    readCanvas(frame.node);
    readGestureStart(frame.hovered);
    if (state.interacting) {
        if (ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Enter))) state.frameRequested = true;
        handleMouse(*frame.clickPos);
    }
    if (state.dirty) {
        state.extent = recomputeLayout();
        state.dirty = false;
    }
    if (state.frameRequested) frameLayout();

    ImDrawList* drawList = frame.drawList;
    drawList->PushClipRect(state.canvasMin, state.canvasMax, false);
    // Many polylines: without anti-aliasing they stay cheap.
    const ImDrawListFlags flags = drawList->Flags;
    drawList->Flags &= ~ImDrawListFlags_AntiAliasedLines;
    inspected = nullptr;
    if (options.externalEdges) drawExternalEdges(drawList);
    if (options.clusters) drawClusters(drawList);
    if (options.internalEdges && isClose()) drawInternalEdges(drawList);
    const bool anyZoom = frame.verticesWithoutClustersAtAnyZoom && !options.clusters;
    if (options.vertices && (isClose() || anyZoom)) drawVertices(drawList);
    ImGui::Dummy(state.extent);
    drawList->Flags = flags;
    fadeHighlights();
    drawList->PopClipRect();
}

void GraphCanvas::readCanvas(Yoga::Node* node) {
    state.canvasTopLeft = node->getTopLeft();
    state.canvasSize = node->getSize();
    state.canvasMin = state.canvasTopLeft;
    state.canvasMax = state.canvasTopLeft + state.canvasSize;
    state.canvasCenter = state.canvasTopLeft + state.canvasSize * 0.5f;
}

void GraphCanvas::readGestureStart(bool hovered) {
    if (ImGui::IsMouseClicked(ImGuiMouseButton_Right) ||
        ImGui::IsMouseClicked(ImGuiMouseButton_Middle)) {
        if (hovered) state.interacting = true;
    } else if (ImGui::IsMouseReleased(ImGuiMouseButton_Right) ||
               ImGui::IsMouseReleased(ImGuiMouseButton_Middle)) {
        state.interacting = false;
    }
}

void GraphCanvas::frameLayout() {
    const float margin = px(50);
    const float fit = std::min(state.canvasSize.x / (state.extent.x + margin),
                               state.canvasSize.y / (state.extent.y + margin));
    // A canvas without area has no fitting zoom: frame once it has one.
    if (!(fit > 0.0f)) return;
    state.pan = state.canvasTopLeft;
    state.zoom = std::clamp(0.75f * fit, state.minZoom, state.maxZoom);
    state.pan = scaleAbout(state.canvasCenter, state.pan, state.zoom / fit);
    state.frameRequested = false;
}

void GraphCanvas::fadeHighlights() {
    const float step = ImGui::GetIO().DeltaTime * 10.0f;
    const auto fade = [step](Highlight& h) {
        h.value = std::min(3.0f, std::max(0.0f, h.value - step));
    };
    for (auto& [entity, h] : state.computedHighlights) fade(h);
    for (auto& [index, h] : state.dirtyHighlights) fade(h);
}

ImVec2 GraphCanvas::recomputeLayout() {
    state.indexToNode.clear();
    state.nodeToIndex.clear();
    const Tumbra::Stopwatch stopwatch;
    auto layoutGraph = std::make_unique<Tumbra::drag::graph>();
    layoutGraph->node_size = px(options.nodeSize);
    layoutGraph->node_dist = px(options.nodeDistance);
    layoutGraph->layer_dist = px(options.layerDistance);
    for (const std::uint64_t id : graph->vertex_ids()) {
        if (std::int64_t(graph->getIncoming(id).size()) < options.minIncoming) continue;
        const int index = layoutGraph->vertex_count();
        layoutGraph->out_edges.emplace_back();
        layoutGraph->in_edges.emplace_back();
        state.indexToNode[index] = id;
        state.nodeToIndex[id] = index;
    }
    for (const auto& [from, to] : graph->edges()) {
        const auto a = state.nodeToIndex.find(from);
        const auto b = state.nodeToIndex.find(to);
        if (a != state.nodeToIndex.end() && b != state.nodeToIndex.end())
            layoutGraph->add_edge(a->second, b->second);
    }
    state.layout = std::make_unique<Tumbra::drag::sugiyama_layout>(*layoutGraph);
    state.layoutGraph = std::move(layoutGraph);
    ImVec2 extent{0.0f, 0.0f};
    for (const Tumbra::drag::node& node : state.layout->nodes()) {
        extent.x = std::max(extent.x, node.pos.x);
        extent.y = std::max(extent.y, node.pos.y);
    }
    Tumbra::Logging::log(TmLoggingLevel::kInfo, TmLoggingName::kDefault)
        << fmt::format("Recomputed layout in {} ms", stopwatch.ms()) << std::endl;
    return extent;
}

void GraphCanvas::setZoom(float zoom, ImVec2 pivot) {
    const float old = state.zoom;
    state.zoom = std::clamp(zoom, state.minZoom, state.maxZoom);
    state.pan = scaleAbout(pivot, state.pan, state.zoom / old);
}

void GraphCanvas::setZoom(float zoom) {
    setZoom(zoom, state.canvasMin + (state.canvasMax - state.canvasMin) * 0.5f);
}

void GraphCanvas::centerLayout(ImVec2 extent) {
    state.pan = state.canvasTopLeft;
    state.zoom = std::min(state.canvasSize.x / (extent.x + px(50)),
                          state.canvasSize.y / (extent.y + px(50)));
}

void GraphCanvas::handleKeyboard() {
    if (ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Enter))) state.frameRequested = true;
}

void GraphCanvas::handleMouse(std::optional<ImVec2>& clickPos) {
    if (!clickPos || ImGui::IsMouseClicked(ImGuiMouseButton_Right))
        clickPos = ImGui::GetIO().MousePos;
    if (!ImGui::GetIO().KeyAlt) return;
    if (ImGui::IsMouseDown(ImGuiMouseButton_Middle)) {
        state.pan += ImGui::GetMouseDragDelta(ImGuiMouseButton_Middle, 0.0f);
        ImGui::ResetMouseDragDelta(ImGuiMouseButton_Middle);
    }
    if (ImGui::IsMouseDown(ImGuiMouseButton_Right)) {
        const ImVec2 drag = ImGui::GetMouseDragDelta(ImGuiMouseButton_Right, 0.0f);
        const float old = state.zoom;
        state.zoom = std::clamp(old + drag.x * state.zoomSpeed, state.minZoom, state.maxZoom);
        state.pan = scaleAbout(*clickPos, state.pan, state.zoom / old);
        ImGui::ResetMouseDragDelta(ImGuiMouseButton_Right);
    }
}

void GraphCanvas::highlight(Tumbra::ecs::entity entity) {
    state.computedHighlights[entity].value += 1.0f;
}

void GraphCanvas::highlightDirty(unsigned long node) {
    const auto found = state.nodeToIndex.find(node);
    if (found != state.nodeToIndex.end()) state.dirtyHighlights[found->second].value += 1.0f;
}

Highlight& GraphCanvas::getHighlight(Tumbra::ecs::entity entity) {
    return state.computedHighlights[entity];
}

const _NodePayload& GraphCanvas::getPayload(int index) const {
    const auto found = state.indexToNode.find(index);
    if (found == state.indexToNode.end())
        throw std::out_of_range("unordered_map::at: key not found");
    return graph->get_vertex(found->second);
}

int GraphCanvas::getEdge(int from, int to) const {
    const auto a = state.indexToNode.find(from);
    const auto b = state.indexToNode.find(to);
    if (a == state.indexToNode.end() || b == state.indexToNode.end()) return 0;
    const int* value = graph->findEdge(a->second, b->second);
    return value ? *value : 0;
}

bool GraphCanvas::isSelected(Tumbra::ecs::entity entity) const {
    const std::vector<Tumbra::ecs::entity>& selected = TmGlobals->get<TmSelection>().selected;
    return std::find(selected.begin(), selected.end(), entity) != selected.end();
}

bool GraphCanvas::isSelected(int index) const {
    return isSelected(getPayload(index).entity);
}

TmColor GraphCanvas::getColor(Tumbra::ecs::entity entity) const {
    Tumbra::Host::Interface* host = Tumbra::Host::getInterface();
    if (!host->hasProperty(entity, "color")) return kDefaultColor;
    return host->getColor(entity, "color");
}

std::string GraphCanvas::getLabel(int index) const {
    const _NodePayload& payload = getPayload(index);
    if (graph->type() == TmGraphType::kSceneGraph || !payload.property)
        return Tumbra::Scene::getName(payload.entity);
    return payload.property->getName();
}

ImRect GraphCanvas::getNodeRect(const std::string& label, ImVec2 center) const {
    ImVec2 size;
    {
        const BoldFont bold;
        size = ImGui::CalcTextSize(label.c_str());
    }
    const ImVec2 half = size * 0.5f + options.labelMargin * 0.5f;
    return {center - half, center + half};
}

ImVec2 GraphCanvas::toScreen(Tumbra::drag::vec2 p) const {
    return state.pan + ImVec2(p.x, p.y) * state.zoom;
}

bool GraphCanvas::overlapsCanvas(const ImRect& r) const {
    return r.Max.x > state.canvasMin.x && r.Max.y > state.canvasMin.y &&
           r.Min.x < state.canvasMax.x && r.Min.y < state.canvasMax.y;
}

void GraphCanvas::mapPath(const Tumbra::drag::path& path) const {
    points_.resize(int(path.points.size()));
    for (std::size_t i = 0; i < path.points.size(); ++i) points_[int(i)] = toScreen(path.points[i]);
}

void GraphCanvas::drawExternalEdges(ImDrawList* drawList) const {
    for (const Tumbra::drag::path& path : state.layout->paths()) {
        const Tumbra::ecs::entity from = getPayload(path.from).entity;
        const Tumbra::ecs::entity to = getPayload(path.to).entity;
        if (from == to) continue;
        mapPath(path);
        const bool selected = isSelected(from) || isSelected(to);
        ImU32 color = selected ? kWhite : kEdge;
        const float width = selected ? 2.0f : 1.0f;
        if (getEdge(path.from, path.to) == 0) color = kDisabledEdge;
        drawList->AddPolyline(points_.Data, points_.Size, color, 0, width);
    }
}

void GraphCanvas::drawInternalEdges(ImDrawList* drawList) const {
    for (const Tumbra::drag::path& path : state.layout->paths()) {
        const Tumbra::ecs::entity entity = getPayload(path.from).entity;
        if (entity != getPayload(path.to).entity) continue;
        mapPath(path);
        const TmColor color =
            Tumbra::Scene::valid(entity) ? getColor(entity)._multHelper(0.75f) : kInvalidEdge;
        drawList->AddPolyline(points_.Data, points_.Size, color.toHex(), 0, px(2));
    }
}

void GraphCanvas::drawVertices(ImDrawList* drawList) {
    for (const Tumbra::drag::node& node : state.layout->nodes()) {
        const ImVec2 c = toScreen(node.pos);
        const std::string label = getLabel(node.u);
        const ImRect r = getNodeRect(label, c);
        if (!overlapsCanvas(r)) continue;
        const Tumbra::ecs::entity entity = getPayload(node.u).entity;
        TmColor color = getColor(entity)._multHelper(0.75f);
        if (state.dirtyHighlights[node.u].value > 0.0f) color = color._multHelper(2.0f);
        const bool hovered = ImGui::IsMouseHoveringRect(r.Min, r.Max);
        if (hovered) color = color._multHelper(2.0f);
        const ImU32 packed = Tumbra::Scene::valid(entity) ? color.toHex() : kInvalidVertex;
        if (!isRealClose()) {
            drawList->AddCircleFilled(c, node.size, packed);
        } else {
            const BoldFont bold;
            drawList->AddRectFilled(r.Min, r.Max, packed, px(2));
            const ImVec2 text = ImGui::CalcTextSize(label.c_str());
            drawList->AddText(r.Min + (r.GetSize() - text) * 0.5f, kWhite, label.c_str());
        }
        if (hovered) inspected = &node;
    }
}

}  // namespace UI
