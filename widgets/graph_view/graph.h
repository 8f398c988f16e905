#pragma once

#include <optional>

#include "core/export.h"
#include "core/shared/enums.h"
#include "widgets/graph_view/graph_canvas.h"
#include "widgets/toolkit/widget.h"

namespace UI {

/// The graph view widget: the scene graph or the dependency graph drawn into
/// its layout node's draw list (GraphCanvas), growing to fill its parent.
/// The compute, dirty and topology events reach the widget drawn last.
class TM_API Graph : public TmWidget {
public:
    Graph(Yoga::Node* parent, TmGraphType type);
    ~Graph() override;

    void draw() override;
    /// Called at the end of `draw` with the node under the mouse; the base draws nothing.
    virtual void drawInspector(const Tumbra::drag::node* node);

    void showVertices(bool visible = true) { canvas_.options.vertices = visible; }
    void showExternalEdges(bool visible = true) { canvas_.options.externalEdges = visible; }
    void showInternalEdges(bool visible = true) { canvas_.options.internalEdges = visible; }
    void showClusters(bool visible = true) { canvas_.options.clusters = visible; }

    GraphCanvas& canvas() { return canvas_; }
    TmGraphType type() const { return type_; }

    /// The widget drawn most recently, or null (also once it is destroyed).
    static Graph* current();

private:
    GraphCanvas canvas_;
    TmGraphType type_;
};

}  // namespace UI
