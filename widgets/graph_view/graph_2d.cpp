#include "widgets/graph_view/graph_2d.h"

#include "core/context/registry.h"
#include "core/events/events.h"
#include "core/events/graph_events.h"
#include "core/logging/loggers.h"
#include "render/util2d/px.h"
#include "scene/graph/dependency_graph.h"
#include "scene/graph/scene_graph.h"
#include "widgets/toolkit/mouse_area.h"

namespace Tumbra::Renderer2D {

namespace {

/// The zoom pivot of both views' gestures.
std::optional<ImVec2> gClickPos;

Graph2DViews& views() {
    Graph2DViews* found = TmGlobals->find<Graph2DViews>();
    return found ? *found : TmGlobals->emplace<Graph2DViews>();
}

// The handlers of one view, named by its member of Graph2DViews; connected
// once the view exists.
template <auto View>
void onComputeEvent(TmComputeEvent& event) {
    (views().*View)->canvas().highlight(event.entity);
}

template <auto View>
void onDirtyEvent(TmDirtyEvent& event) {
    (views().*View)->canvas().highlightDirty(event.node);
}

template <auto View>
void onTopologyChanged(TmTopologyChangedEvent& event) {
    UI::GraphCanvas& canvas = (views().*View)->canvas();
    if (event.graph && event.graph->type() == canvas.graph->type()) canvas.setDirty();
}

template <typename View, typename Shown, auto Slot>
void renderView(void* node, Graph2DOptions (*options)()) {
    if (!node) return;
    std::unique_ptr<View>& view = views().*Slot;
    if (!view) {
        Logging::log(TmLoggingLevel::kInfo, TmLoggingName::kDefault)
            << "Starting node editor.." << std::endl;
        view = std::make_unique<View>(&TmGlobals->get<Shown>(), options());
        TmOn<TmComputeEvent>().connect<&onComputeEvent<Slot>>();
        TmOn<TmDirtyEvent>().connect<&onDirtyEvent<Slot>>();
        TmOn<TmTopologyChangedEvent>().connect<&onTopologyChanged<Slot>>();
    }
    view->render(static_cast<Yoga::Node*>(node));
}

}  // namespace

Graph2D::Graph2D(TmDirectedGraph* graph, Graph2DOptions options) : canvas_(graph, options) {
    canvas_.state.minZoom = 0.1f;
}

void Graph2D::render(Yoga::Node* node) {
    const UI::MouseArea area(node);
    UI::GraphCanvas::Frame frame;
    frame.node = node;
    frame.drawList = ImGui::GetWindowDrawList();
    frame.hovered = area.isHovered();
    frame.verticesWithoutClustersAtAnyZoom = false;
    frame.clickPos = &gClickPos;
    canvas_.draw(frame);
    if (canvas_.inspected) renderInspector(*canvas_.inspected);
}

void Graph2D::renderInspector(const drag::node&) {}

Graph2DOptions dependencyGraphOptions() {
    Graph2DOptions options;
    options.labelMargin = {Util2D::px(4), Util2D::px(5)};
    return options;
}

Graph2DOptions sceneGraphOptions() {
    Graph2DOptions options;
    options.internalEdges = false;
    options.clusters = false;
    options.minIncoming = 0;
    options.labelMargin = {Util2D::px(7), Util2D::px(10)};
    options.layerDistance = 120.0f;
    options.closeZoom = 0.0f;
    return options;
}

void renderDependencyGraph(void* node) {
    renderView<DependencyGraph2D, TmDependencyGraph, &Graph2DViews::dependency>(
        node, &dependencyGraphOptions);
}

void renderSceneGraph(void* node) {
    renderView<SceneGraph2D, TmSceneGraph, &Graph2DViews::scene>(node, &sceneGraphOptions);
}

}  // namespace Tumbra::Renderer2D
