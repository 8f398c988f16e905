#include "widgets/graph_view/graph.h"

#include "core/context/registry.h"
#include "core/events/events.h"
#include "core/events/graph_events.h"
#include "render/util2d/px.h"
#include "scene/graph/dependency_graph.h"
#include "scene/graph/scene_graph.h"

namespace UI {

namespace {

Graph* gCurrentGraph = nullptr;
/// The zoom pivot of the widgets' gestures.
std::optional<ImVec2> gClickPos;

TmDirectedGraph* graphOf(TmGraphType type) {
    if (type == TmGraphType::kSceneGraph) return &TmGlobals->get<TmSceneGraph>();
    return &TmGlobals->get<TmDependencyGraph>();
}

GraphOptions widgetOptions() {
    GraphOptions options;
    options.labelMargin = {Tumbra::Util2D::px(4), Tumbra::Util2D::px(5)};
    return options;
}

void onComputeEvent(TmComputeEvent& event) {
    if (gCurrentGraph) gCurrentGraph->canvas().highlight(event.entity);
}

void onDirtyEvent(TmDirtyEvent& event) {
    if (gCurrentGraph) gCurrentGraph->canvas().highlightDirty(event.node);
}

void onTopologyChanged(TmTopologyChangedEvent&) {
    if (gCurrentGraph) gCurrentGraph->canvas().setDirty();
}

}  // namespace

Graph::Graph(Yoga::Node* parent, TmGraphType type)
    : TmWidget(parent), canvas_(graphOf(type), widgetOptions()), type_(type) {
    setFlexGrow(1.0f);
    // Connecting again moves a handler to the end: one connection each, also
    // after the library was started anew.
    TmOn<TmComputeEvent>().connect<&onComputeEvent>();
    TmOn<TmDirtyEvent>().connect<&onDirtyEvent>();
    TmOn<TmTopologyChangedEvent>().connect<&onTopologyChanged>();
}

Graph::~Graph() {
    if (gCurrentGraph == this) gCurrentGraph = nullptr;
}

Graph* Graph::current() {
    return gCurrentGraph;
}

void Graph::draw() {
    gCurrentGraph = this;
    TmWidget::draw();
    GraphCanvas::Frame frame;
    frame.node = this;
    frame.drawList = getDrawList();
    frame.hovered = isHovered();
    frame.verticesWithoutClustersAtAnyZoom = true;
    frame.clickPos = &gClickPos;
    canvas_.draw(frame);
    if (canvas_.inspected) drawInspector(canvas_.inspected);
}

void Graph::drawInspector(const Tumbra::drag::node*) {}

}  // namespace UI
