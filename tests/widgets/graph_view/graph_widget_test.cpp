#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "core/events/events.h"
#include "core/events/graph_events.h"
#include "graph_frame.h"
#include "render/util2d/px.h"
#include "widgets/graph_view/graph.h"

namespace {

using Tumbra::Util2D::px;

class GraphWidget : public GraphFrame {
protected:
    void draw(UI::Graph& graph) {
        inputFrame({}, [&] { graph.draw(); });
    }
};

// The character's dependency graph in the widget: after a pan away and
// "frame all" (Enter during a gesture) every node lies inside the view, no
// two node boxes overlap on the screen, and every edge leaves and enters its
// nodes on their borders. Enter without a gesture frames nothing.
TEST_F(GraphWidget, FramesTheCharactersDependencyGraph) {
    UI::Graph graph(&canvasNode, TmGraphType::kDependencyGraph);
    draw(graph);
    UI::GraphCanvas& view = graph.canvas();
    EXPECT_EQ(graph.getSize().x, float(kWidth)) << "grows to fill its parent";
    const auto& nodes = view.state.layout->nodes();
    ASSERT_GT(nodes.size(), 30u) << "properties of fifteen markers and their solver";
    const ImVec2 extent = view.state.extent;
    const float fit = std::min(kWidth / (extent.x + px(50)), kHeight / (extent.y + px(50)));
    EXPECT_NEAR(view.state.zoom, std::clamp(0.75f * fit, 0.02f, 1.5f), 1e-6f);
    const ImVec2 framed = view.state.pan;

    altDrag(2, {240, 150}, {400, 250}, 4, [&] { graph.draw(); });
    EXPECT_NEAR(view.state.pan.x, framed.x + 160.0f, 0.01f) << "Alt + middle drag pans";
    Input enter{{240, 150}};
    enter.enter = true;
    inputFrame(enter, [&] { graph.draw(); });
    inputFrame({{240, 150}}, [&] { graph.draw(); });
    EXPECT_NEAR(view.state.pan.x, framed.x + 160.0f, 0.01f) << "no gesture, no framing";
    frameAll({240, 150}, [&] { graph.draw(); });
    EXPECT_NEAR(view.state.pan.x, framed.x, 0.01f);
    EXPECT_NEAR(view.state.pan.y, framed.y, 0.01f);

    const ImRect canvas(view.state.canvasMin, view.state.canvasMax);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const ImRect box = screenBox(view, nodes[i]);
        EXPECT_TRUE(canvas.Contains(box)) << view.getLabel(nodes[i].u);
        for (std::size_t j = i + 1; j < nodes.size(); ++j)
            EXPECT_FALSE(box.Overlaps(screenBox(view, nodes[j])))
                << view.getLabel(nodes[i].u) << " and " << view.getLabel(nodes[j].u);
    }
    const auto offBorder = [&](int vertex, Tumbra::drag::vec2 p) {
        const Tumbra::drag::node& node = nodes[std::size_t(vertex)];
        return std::hypot(p.x - node.pos.x, p.y - node.pos.y) - node.size;
    };
    ASSERT_FALSE(view.state.layout->paths().empty());
    for (const Tumbra::drag::path& path : view.state.layout->paths()) {
        ASSERT_GE(path.points.size(), 2u);
        EXPECT_NEAR(offBorder(path.from, path.points.front()), 0.0f, 0.05f);
        EXPECT_NEAR(offBorder(path.to, path.points.back()), 0.0f, 0.05f);
    }
    const Pixels image = picture([&] { graph.draw(); });
    savePng("graph_widget_framed", image);
    for (const Tumbra::drag::node& node : nodes) {
        const ImVec2 c = view.toScreen(node.pos);
        EXPECT_NE(at(image, int(c.x), int(c.y)), (std::array<int, 3>{0, 0, 0}))
            << view.getLabel(node.u) << " drawn in its cluster";
    }
}

// Alt + right drag of 100 px raises the zoom by 0.1 about the press; the
// gestures, setZoom and framing keep it in [0.02, 1.5]; centerLayout does not.
TEST_F(GraphWidget, ZoomLimits) {
    UI::Graph graph(&canvasNode, TmGraphType::kDependencyGraph);
    draw(graph);
    UI::GraphCanvas& view = graph.canvas();
    const float zoom = view.state.zoom;
    altDrag(1, {100, 100}, {200, 100}, 4, [&] { graph.draw(); });
    EXPECT_NEAR(view.state.zoom, zoom + 0.1f, 1e-4f);
    altDrag(1, {100, 100}, {-3000, 100}, 4, [&] { graph.draw(); });
    EXPECT_EQ(view.state.zoom, 0.02f);
    view.setZoom(9.0f);
    EXPECT_EQ(view.state.zoom, 1.5f);
    view.centerLayout({0, 0});
    EXPECT_NEAR(view.state.zoom, float(kHeight) / px(50), 1e-4f) << "unclamped";
}

// The events reach the widget drawn last: a topology change relays out only
// it, a compute event raises its highlight, capped at 3 by the next fade.
TEST_F(GraphWidget, EventsReachTheWidgetDrawnLast) {
    UI::Graph first(&canvasNode, TmGraphType::kDependencyGraph);
    UI::Graph second(&canvasNode, TmGraphType::kSceneGraph);
    draw(first);
    draw(second);
    TmEmit<TmTopologyChangedEvent>(&TmGlobals->get<TmDependencyGraph>());
    EXPECT_FALSE(first.canvas().state.dirty);
    EXPECT_TRUE(second.canvas().state.dirty) << "whichever graph changed";
    // The solver is a root of the scene graph: not laid out, never drawn.
    const Tumbra::ecs::entity unseen = character.solver;
    const auto& untouched = first.canvas().state.computedHighlights;
    const float before = untouched.contains(unseen) ? untouched.at(unseen).value : -1.0f;
    TmEmit<TmComputeEvent>(unseen);
    EXPECT_EQ(second.canvas().getHighlight(unseen).value, 2.0f);
    for (int i = 0; i < 4; ++i) TmEmit<TmComputeEvent>(unseen);
    draw(second);
    EXPECT_LE(second.canvas().getHighlight(unseen).value, 3.0f);
    EXPECT_EQ(untouched.contains(unseen) ? untouched.at(unseen).value : -1.0f, before);
    {
        UI::Graph last(&canvasNode, TmGraphType::kSceneGraph);
        draw(last);
        EXPECT_EQ(UI::Graph::current(), &last);
    }
    EXPECT_EQ(UI::Graph::current(), nullptr) << "gone with its widget";
    TmEmit<TmTopologyChangedEvent>(&TmGlobals->get<TmSceneGraph>());
}

// With clusters off the vertices are dots at any zoom, in the marker's
// colour at 0.75 of its brightness; a click on a cluster selects its entity.
TEST_F(GraphWidget, DotsInTheEntityColourAndClickToSelect) {
    UI::Graph graph(&canvasNode, TmGraphType::kSceneGraph);
    graph.showClusters(false);
    draw(graph);
    UI::GraphCanvas& view = graph.canvas();
    // Faded dirty highlights: the plain colour.
    const Pixels image = picture([&] {
        for (auto& [index, h] : view.state.dirtyHighlights) h.value = 0.0f;
        graph.draw();
    });
    savePng("graph_widget_dots", image);
    const Tumbra::drag::node* pelvis = nullptr;
    for (const Tumbra::drag::node& node : view.state.layout->nodes())
        if (view.getPayload(node.u).entity == character.markers[0]) pelvis = &node;
    ASSERT_NE(pelvis, nullptr);
    const ImVec2 c = view.toScreen(pelvis->pos);
    const TmColor colour = view.getColor(character.markers[0])._multHelper(0.75f);
    EXPECT_EQ(at(image, int(c.x), int(c.y)), rgb(colour.toHex()));

    graph.showClusters(true);
    inputFrame({c}, [&] { graph.draw(); });
    inputFrame({c, true}, [&] { graph.draw(); });
    inputFrame({c}, [&] { graph.draw(); });
    ASSERT_FALSE(selected().empty());
    EXPECT_EQ(selected().back(), character.markers[0]);
}

}  // namespace

namespace {

// An empty graph: extent (0, 0), framed from the px(50) margin alone and
// clamped; indices without a graph node: no payload, no edge, no highlight.
// A canvas without area is framed once it has one, never to a NaN zoom.
TEST_F(GraphWidget, EmptyGraphsAndCanvases) {
    TmDependencyGraph empty;
    UI::GraphCanvas canvas(&empty, UI::GraphOptions{});
    std::optional<ImVec2> clickPos;
    Yoga::Node flat(&root);
    flat.setHeight(0.0f);
    const auto drawInto = [&](Yoga::Node& node) {
        inputFrame({}, [&] {
            UI::GraphCanvas::Frame frame;
            frame.node = &node;
            frame.drawList = ImGui::GetWindowDrawList();
            frame.clickPos = &clickPos;
            canvas.draw(frame);
        });
    };
    drawInto(flat);
    EXPECT_TRUE(canvas.state.frameRequested);
    EXPECT_EQ(canvas.state.zoom, 0.25f);
    drawInto(canvasNode);
    EXPECT_FALSE(canvas.state.frameRequested);
    EXPECT_EQ(canvas.state.extent.x, 0.0f);
    EXPECT_EQ(canvas.state.extent.y, 0.0f);
    EXPECT_EQ(canvas.state.zoom, 1.5f) << "0.75 of " << canvasNode.getSize().y / px(50);
    try {
        (void)canvas.getPayload(0);
        ADD_FAILURE() << "no payload without a node";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "unordered_map::at: key not found");
    }
    EXPECT_EQ(canvas.getEdge(0, 1), 0);
    canvas.highlightDirty(12345);
    EXPECT_TRUE(canvas.state.dirtyHighlights.empty());
}

// An edge disabled by a soft delete has the value 0, which the edge pass
// draws in 0xFF222222.
TEST_F(GraphWidget, DisabledEdgesHaveNoValue) {
    UI::Graph graph(&canvasNode, TmGraphType::kSceneGraph);
    draw(graph);
    UI::GraphCanvas& view = graph.canvas();
    const Tumbra::drag::path& path = view.state.layout->paths().front();
    EXPECT_EQ(view.getEdge(path.from, path.to), 1);
    TmSceneGraph& scene = TmGlobals->get<TmSceneGraph>();
    ASSERT_EQ(scene.enableNode(view.state.indexToNode.at(path.to), false), TmStatus::kSuccess);
    EXPECT_EQ(view.getEdge(path.from, path.to), 0);
}

}  // namespace
