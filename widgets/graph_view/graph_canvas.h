#pragma once

#include <imgui.h>
#include <imgui_internal.h>

#include <optional>
#include <string>

#include "core/export.h"
#include "core/shared/color.h"
#include "scene/graph/directed_graph.h"
#include "widgets/graph_view/graph_options.h"
#include "widgets/graph_view/graph_view_state.h"
#include "widgets/layout_node/layout_node.h"

namespace UI {

/// One of the scene's graphs as a node-link diagram: the layered layout of
/// its nodes, mapped onto a layout node with a pan and a zoom and drawn into
/// a draw list, with highlights that fade. The graph view widget and the 2D
/// renderer's views each own one. Host thread, inside a Dear ImGui window.
class TM_API GraphCanvas {
public:
    /// How the owner draws one frame.
    struct Frame {
        Yoga::Node* node = nullptr;      ///< the canvas
        ImDrawList* drawList = nullptr;  ///< drawn into
        bool hovered = false;            ///< a press here starts a gesture
        /// Dots need the close zoom only while clusters are shown; else always.
        bool verticesWithoutClustersAtAnyZoom = true;
        /// The zoom pivot of the owner's gestures, set at the first one.
        std::optional<ImVec2>* clickPos = nullptr;
    };

    GraphCanvas(TmDirectedGraph* graph, const GraphOptions& options);

    /// The whole frame: canvas, gestures, relayout, framing, passes, dummy
    /// item, fade. Leaves `inspected` at the node under the mouse.
    void draw(const Frame& frame);

    /// Lays the graph out anew; the extent of the new layout.
    ImVec2 recomputeLayout();
    void setDirty() { state.dirty = true; }
    void setPan(ImVec2 pan) { state.pan = pan; }
    /// Zooms (clamped) keeping the layout point under the pivot in place.
    void setZoom(float zoom, ImVec2 pivot);
    /// The same about the canvas centre.
    void setZoom(float zoom);
    /// The fitting zoom of `extent` with a px(50) margin, unclamped.
    void centerLayout(ImVec2 extent);
    /// Enter (repeats too) frames the graph at the next draw.
    void handleKeyboard();
    /// Alt + middle drag pans; Alt + right drag zooms about the press.
    void handleMouse(std::optional<ImVec2>& clickPos);
    bool isClose() const { return state.zoom > options.closeZoom; }
    bool isRealClose() const { return state.zoom > options.realCloseZoom; }

    void highlight(Tumbra::ecs::entity entity);
    /// Nothing for a graph node without a layout index.
    void highlightDirty(unsigned long node);
    Highlight& getHighlight(Tumbra::ecs::entity entity);
    /// Throws std::out_of_range for an index without a graph node.
    const _NodePayload& getPayload(int index) const;
    /// The value of the graph edge between two layout indices; 0 without one.
    int getEdge(int from, int to) const;
    bool isSelected(Tumbra::ecs::entity entity) const;
    bool isSelected(int index) const;
    /// The host's "color" of the entity, else the default green.
    TmColor getColor(Tumbra::ecs::entity entity) const;
    /// The property name in the dependency graph, the entity name in the scene graph.
    std::string getLabel(int index) const;
    /// The box of a label in the bold font centred at a screen point.
    ImRect getNodeRect(const std::string& label, ImVec2 center) const;
    /// A layout point on the screen.
    ImVec2 toScreen(Tumbra::drag::vec2 p) const;
    /// Whether a screen rectangle overlaps the canvas.
    bool overlapsCanvas(const ImRect& r) const;

    ///@name The passes, in drawing order
    void drawExternalEdges(ImDrawList* drawList) const;
    void drawClusters(ImDrawList* drawList);
    void drawInternalEdges(ImDrawList* drawList) const;
    void drawVertices(ImDrawList* drawList);
    ///@}

    TmDirectedGraph* graph;
    const Tumbra::drag::node* inspected = nullptr;
    GraphViewState state;
    GraphOptions options;

private:
    void readCanvas(Yoga::Node* node);
    void readGestureStart(bool hovered);
    void frameLayout();
    void fadeHighlights();
    /// The path's points on the screen.
    void mapPath(const Tumbra::drag::path& path) const;
    mutable ImVector<ImVec2> points_;
};

}  // namespace UI
