#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/export.h"
#include "widgets/graph_view/graph_canvas.h"

namespace Tumbra::Renderer2D {

using Graph2DOptions = UI::GraphOptions;

/// A ready-made graph view of the 2D renderer: not a widget, it draws into a
/// layout node handed to it each frame, into the current window's draw list,
/// and zooms out no further than 0.1.
class TM_API Graph2D {
public:
    Graph2D(TmDirectedGraph* graph, Graph2DOptions options);
    virtual ~Graph2D() = default;
    Graph2D(const Graph2D&) = delete;
    Graph2D& operator=(const Graph2D&) = delete;

    /// The per-frame draw into `node`.
    void render(Yoga::Node* node);
    /// Called at the end of `render` with the node under the mouse; the base draws nothing.
    virtual void renderInspector(const drag::node& node);

    UI::GraphCanvas& canvas() { return canvas_; }

protected:
    UI::GraphCanvas canvas_;
};

/// The dependency graph; the mouse over a vertex shows the property's values.
class TM_API DependencyGraph2D : public Graph2D {
public:
    using Graph2D::Graph2D;
    void renderInspector(const drag::node& node) override;
};

/// The scene graph.
class TM_API SceneGraph2D : public Graph2D {
public:
    using Graph2D::Graph2D;
};

/// The two views, made by the first call of their entry point; a
/// registry-context object, made by that call too.
struct Graph2DViews {
    std::unique_ptr<DependencyGraph2D> dependency;
    std::unique_ptr<SceneGraph2D> scene;
};

/// The inspector's lines for a property fed by `incoming` nodes: "Core: ",
/// "Host: " with its value in the library and in the host (by type), and
/// "Count: ".
std::array<std::string, 3> inspectorLines(const TmProperty& property, std::size_t incoming);

/// The settings of the two views (margins scaled now).
Graph2DOptions dependencyGraphOptions();
Graph2DOptions sceneGraphOptions();

/// Draws the view into `node` (a Yoga::Node*), making it at the first call
/// and logging "Starting node editor.."; a null node draws and makes nothing.
TM_API void renderDependencyGraph(void* node);
TM_API void renderSceneGraph(void* node);

}  // namespace Tumbra::Renderer2D
