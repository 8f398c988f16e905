#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "core/api/interface.h"
#include "core/events/events.h"
#include "core/events/graph_events.h"
#include "core/host/host_interface.h"
#include "graph_frame.h"
#include "render/util2d/px.h"
#include "scene/entities/create.h"
#include "scene/properties/property_values.h"
#include "widgets/graph_view/graph_2d.h"

namespace {

using Tumbra::Renderer2D::Graph2DViews;
using Tumbra::Util2D::px;

class RendererGraphViews : public GraphFrame {
protected:
    void drawDependencies() {
        inputFrame({}, [&] { TmUIDependencyGraph(&canvasNode); });
    }
    static UI::GraphCanvas& dependencyView() {
        return TmGlobals->get<Graph2DViews>().dependency->canvas();
    }
    static UI::GraphCanvas& sceneView() { return TmGlobals->get<Graph2DViews>().scene->canvas(); }

    /// The layout index of a graph node; -1 when it is not laid out.
    static int indexOf(const UI::GraphCanvas& view, std::uint64_t node) {
        const auto found = view.state.nodeToIndex.find(node);
        return found == view.state.nodeToIndex.end() ? -1 : found->second;
    }
};

// The picture of the dependency view about the head: grey external edges,
// the clusters in the markers' colours around their nodes.
TEST_F(RendererGraphViews, DrawsEdgesAndClusters) {
    drawDependencies();
    UI::GraphCanvas& view = dependencyView();
    const Tumbra::drag::node* head = nodeOf(view, character.markers[4]);
    ASSERT_NE(head, nullptr);
    view.setZoom(0.25f);
    bring(view, head->pos, {240, 150});
    const Pixels image = picture([&] { TmUIDependencyGraph(&canvasNode); });
    savePng("graph_dependency_view", image);
    int inside = 0;
    int coloured = 0;
    for (const Tumbra::drag::node& node : view.state.layout->nodes()) {
        const ImVec2 c = view.toScreen(node.pos);
        if (c.x < 0 || c.y < 0 || c.x >= kWidth || c.y >= kHeight) continue;
        ++inside;
        coloured += at(image, int(c.x), int(c.y)) != std::array<int, 3>{0, 0, 0};
    }
    EXPECT_GT(inside, 3);
    EXPECT_EQ(coloured, inside) << "each node in its cluster";
    int grey = 0;
    for (const Tumbra::drag::path& path : view.state.layout->paths()) {
        if (view.getPayload(path.from).entity == view.getPayload(path.to).entity) continue;
        for (std::size_t i = 1; i < path.points.size(); ++i) {
            const ImVec2 a = view.toScreen(path.points[i - 1]);
            const ImVec2 b = view.toScreen(path.points[i]);
            const ImVec2 m{(a.x + b.x) / 2, (a.y + b.y) / 2};
            if (m.x < 1 || m.y < 1 || m.x >= kWidth - 1 || m.y >= kHeight - 1) continue;
            // A line one pixel wide: the nearest pixel or a neighbour.
            for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {-1, 0}, {0, -1}})
                if (at(image, int(m.x) + dx, int(m.y) + dy) == rgb(0xFF666666)) {
                    ++grey;
                    break;
                }
        }
    }
    EXPECT_GT(grey, 0) << "external edges in 0xFF666666";
}

// A left click inside the outline of a marker's cluster selects the marker
// in the scene.
TEST_F(RendererGraphViews, ClickOnAClusterSelectsItsEntity) {
    drawDependencies();
    UI::GraphCanvas& view = dependencyView();
    // The head ends a chain: its cluster is clear of others at its nodes.
    const Tumbra::ecs::entity head = character.markers[4];
    const Tumbra::drag::node* node = nodeOf(view, head);
    ASSERT_NE(node, nullptr);
    bring(view, node->pos, {240, 150});
    ASSERT_TRUE(selected().empty());
    const ImVec2 target{240, 150};
    inputFrame({target}, [&] { TmUIDependencyGraph(&canvasNode); });
    inputFrame({target, true}, [&] { TmUIDependencyGraph(&canvasNode); });
    inputFrame({target}, [&] { TmUIDependencyGraph(&canvasNode); });
    ASSERT_FALSE(selected().empty());
    EXPECT_EQ(selected().back(), head);
    EXPECT_TRUE(view.isSelected(head));
}

// A new marker is in the next frame's layouts: a node of the scene view and
// its properties' nodes in the dependency view; only its graph's view is
// laid out again on a topology change.
TEST_F(RendererGraphViews, NewMarkerAppearsInTheNextFrame) {
    inputFrame({}, [&] {
        TmUIDependencyGraph(&canvasNode);
        TmUISceneGraph(&canvasNode);
    });
    const std::size_t scenes = sceneView().state.layout->nodes().size();
    const std::size_t dependencies = dependencyView().state.layout->nodes().size();
    const Tumbra::ecs::entity marker =
        Tumbra::Scene::create(TmArchetype::kMarker, "tail", character.solver);
    flushGraphs();
    EXPECT_TRUE(sceneView().state.dirty);
    EXPECT_TRUE(dependencyView().state.dirty);
    inputFrame({}, [&] {
        TmUIDependencyGraph(&canvasNode);
        TmUISceneGraph(&canvasNode);
    });
    EXPECT_EQ(sceneView().state.layout->nodes().size(), scenes + 1);
    EXPECT_GE(indexOf(sceneView(), TmRegistry.get<std::uint64_t>(marker)), 0);
    EXPECT_GT(dependencyView().state.layout->nodes().size(), dependencies);
    bool shown = false;
    for (const Tumbra::drag::node& node : dependencyView().state.layout->nodes())
        shown |= dependencyView().getPayload(node.u).entity == marker;
    EXPECT_TRUE(shown);

    TmSceneGraph& scene = TmGlobals->get<TmSceneGraph>();
    TmEmit<TmTopologyChangedEvent>(&scene);
    EXPECT_TRUE(sceneView().state.dirty);
    EXPECT_FALSE(dependencyView().state.dirty) << "the other graph's view stays";
}

// The scene view lays out every entity, roots too; the dependency view only
// property nodes with an input.
TEST_F(RendererGraphViews, ViewsFilterByIncomingEdges) {
    inputFrame({}, [&] {
        TmUIDependencyGraph(&canvasNode);
        TmUISceneGraph(&canvasNode);
    });
    const TmSceneGraph& scene = TmGlobals->get<TmSceneGraph>();
    EXPECT_EQ(sceneView().state.layout->nodes().size(), scene.vertex_count());
    const TmDependencyGraph& dependencies = TmGlobals->get<TmDependencyGraph>();
    std::size_t fed = 0;
    for (const std::uint64_t id : dependencies.vertex_ids())
        fed += !dependencies.getIncoming(id).empty();
    EXPECT_EQ(dependencyView().state.layout->nodes().size(), fed);
    EXPECT_LT(fed, dependencies.vertex_count());
}

// "Starting node editor.." once per view; a null node makes no view.
TEST_F(RendererGraphViews, StartsEachViewOnce) {
    TmUIDependencyGraph(nullptr);
    EXPECT_EQ(TmGlobals->find<Graph2DViews>(), nullptr);
    for (int i = 0; i < 3; ++i) drawDependencies();
    const std::string log = records();
    const std::string line = "Starting node editor..";
    const std::size_t first = log.find(line);
    ASSERT_NE(first, std::string::npos) << log;
    EXPECT_EQ(log.find(line, first + 1), std::string::npos);
    EXPECT_NE(log.find("Recomputed layout in "), std::string::npos);
}

// Alt + right drag zooms about the press point, no further out than 0.1.
TEST_F(RendererGraphViews, ZoomsAboutThePressWithinItsLimits) {
    drawDependencies();
    UI::GraphCanvas& view = dependencyView();
    const ImVec2 press{200, 120};
    const float zoom = view.state.zoom;
    const ImVec2 under{(press.x - view.state.pan.x) / zoom, (press.y - view.state.pan.y) / zoom};
    altDrag(1, press, {300, 160}, 5, [&] { TmUIDependencyGraph(&canvasNode); });
    EXPECT_NEAR(view.state.zoom, zoom + 0.1f, 1e-4f);
    const ImVec2 after{view.state.pan.x + under.x * view.state.zoom,
                       view.state.pan.y + under.y * view.state.zoom};
    EXPECT_NEAR(after.x, press.x, 0.05f);
    EXPECT_NEAR(after.y, press.y, 0.05f);
    altDrag(1, press, {-2000, 120}, 5, [&] { TmUIDependencyGraph(&canvasNode); });
    EXPECT_EQ(view.state.zoom, 0.1f);
}

}  // namespace

namespace {

/// The first property of a type among the dependency graph's nodes.
TmProperty* firstOfType(TmPropertyType type) {
    const TmDependencyGraph& graph = TmGlobals->get<TmDependencyGraph>();
    for (const std::uint64_t id : graph.vertex_ids()) {
        TmProperty* property = graph.get_vertex(id).property;
        if (property && property->getType() == type) return property;
    }
    return nullptr;
}

// The inspector's texts by the property's type: the library's value and the
// host's read of it.
TEST_F(RendererGraphViews, InspectorTextsByType) {
    Tumbra::Host::Interface* host = Tumbra::Host::getInterface();
    TmProperty* scalar = firstOfType(TmPropertyType::kScalar);
    TmProperty* time = firstOfType(TmPropertyType::kTime);
    TmProperty* integer = firstOfType(TmPropertyType::kInteger);
    TmProperty* boolean = firstOfType(TmPropertyType::kBoolean);
    ASSERT_TRUE(scalar && time && integer && boolean);
    static_cast<TmScalarProperty*>(scalar)->setValue(1.5);
    static_cast<TmTimeProperty*>(time)->setValue(1.5);
    static_cast<TmIntegerProperty*>(integer)->setValue(7);
    const TmMessageProperty message("note");
    // The host's read may compute the time anew: read after the inspector's.
    const auto timeLines = Tumbra::Renderer2D::inspectorLines(*time, 4);
    const std::string hostTime =
        fmt::format("Host: {:.2f}", host->getTime(time->getEntity(), time->getName()));
    EXPECT_EQ(timeLines[0], "Core: 1.50");
    EXPECT_EQ(timeLines[1], hostTime);
    const struct {
        const TmProperty* property;
        const char* core;
        std::string host;
    } cases[] = {
        {scalar, "Core: 1.500000", "Host: 1.500000"},
        {integer, "Core: 7", "Host: 7"},
        {&message, "Core: kMessage", "Host: kMessage"},
        {boolean, "Core: Unknown", "Host: Unknown"},
    };
    for (const auto& c : cases) {
        const auto lines = Tumbra::Renderer2D::inspectorLines(*c.property, 4);
        EXPECT_EQ(lines[0], c.core);
        EXPECT_EQ(lines[1], c.host);
        EXPECT_EQ(lines[2], "Count: 4");
    }
}

// The mouse over a vertex of the dependency view, close up, shows the box at
// the lower-right corner of the vertex's label box.
TEST_F(RendererGraphViews, InspectorBoxAtTheVertex) {
    drawDependencies();
    UI::GraphCanvas& view = dependencyView();
    const Tumbra::drag::node* node = nodeOf(view, character.markers[4]);
    ASSERT_NE(node, nullptr);
    view.setZoom(0.5f);
    bring(view, node->pos, {200, 120});
    ImVec2 anchor;
    const Pixels image = picture(
        [&] {
            TmUIDependencyGraph(&canvasNode);
            anchor = view.getNodeRect(view.getLabel(node->u), {200, 120}).Max;
        },
        {{200, 120}});
    savePng("graph_inspector", image);
    EXPECT_EQ(view.inspected, node);
    const int left = int(anchor.x - px(10)) + 2;
    const int top = int(anchor.y - px(5)) + 2;
    EXPECT_EQ(at(image, left, top), rgb(0xFF111111));
    EXPECT_NE(at(image, left - 4, top - 4), rgb(0xFF111111)) << "the box starts at its margin";
}

}  // namespace
