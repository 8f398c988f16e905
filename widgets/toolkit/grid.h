#pragma once

#include <memory>

#include "core/shared/rect2d.h"
#include "widgets/toolkit/widget.h"

namespace UI {

/// The colour roles of the grid.
enum class GridColor {
    kRow = 0,               ///< background
    kRowDark = 1,           ///< every other row
    kHorizontalLine = 2,    ///< row lines
    kVerticalLine = 3,      ///< column lines
    kVerticalLineDark = 4,  ///< every fifth interval
};

/// A pannable, zoomable grid of integer cells (columns across, rows down),
/// the canvas of the time-based editors. Draws alternating row bands and
/// column lines that thin out with the zoom, moves pan and zoom smoothly to
/// their targets, and reads the mouse itself inside its rectangle: Alt and
/// middle drag pans, Alt and right drag zooms (Shift: rows), a drag without
/// Alt selects cells. Places no Dear ImGui item. Pan is in pixels (where
/// cell (0, 0) lies from the top-left), zoom in pixels per column and row.
/// Host thread, inside a Dear ImGui frame and window.
class TM_API Grid : public TmWidget {
public:
    struct Internal;

    /// Flex grow 1.
    explicit Grid(Yoga::Node* parent);
    ~Grid() override;

    /// In order: geometry, column interval, press and release, mouse
    /// handling, animation, painting into the node's draw list.
    void draw() override;

    ///@name Pan and zoom; setters move the targets, the current values follow
    /// Unless within 0.01 of the pan target on both axes.
    void setPan(ImVec2 pan);
    /// Clamped to the zoom limits; the grid-local pivot keeps its cell.
    void setZoom(ImVec2 zoom, ImVec2 pivot);
    /// About the grid's centre.
    void setZoom(ImVec2 zoom);
    ImVec2 getPan() const;
    ImVec2 getZoom() const;
    ImVec2 getZoomTarget() const;
    ///@}

    ///@name Limits and options
    /// A pan target beyond a limit drifts back to it; a horizontal limit of
    /// exactly 0 is none.
    void setPanMin(ImVec2 value);
    void setPanMax(ImVec2 value);
    void setZoomMin(ImVec2 value);
    void setZoomMax(ImVec2 value);
    /// Zoom change per pixel of an Alt and right drag.
    void setZoomSensitivity(ImVec2 value);
    ImVec2 getPanMin() const;
    ImVec2 getPanMax() const;
    ImVec2 getZoomMin() const;
    ImVec2 getZoomMax() const;
    ImVec2 getZoomSensitivity() const;
    void setSelectEnabled(bool enabled);
    void setMouseHandlingEnabled(bool enabled);
    /// Whether the column interval follows the zoom.
    void setUseInterval(bool enabled);
    void setDrawSelector(bool enabled);
    void setDrawHovered(bool enabled);
    ///@}

    /// Packed 0xAABBGGRR; a role outside GridColor throws std::out_of_range
    /// "unordered_map::at: key not found".
    unsigned int getColor(GridColor role) const;
    void setColor(GridColor role, unsigned int color);

    /// The cell under an absolute pixel position.
    TmCoord2D fromPixels(ImVec2 pixel) const;
    /// The absolute pixel position of the cell's top-left corner.
    ImVec2 toPixels(TmCoord2D cell) const;

    ///@name Selection
    /// The normalised cell range.
    TmRect2Di getSelectionCoordinates() const;
    /// The normalised range in absolute pixels.
    TmRect2D getSelectionRectangle() const;
    /// Start and end as given.
    void setSelectionCoordinates(const TmRect2Di& cells);
    /// From grid-local pixels, each corner at the nearest cell; the next
    /// release reports it as selected.
    void setSelectionRectangle(const TmRect2D& local);
    /// button: 0 left, 1 right, 2 middle.
    bool isSelecting(int button) const;
    /// A selection drag ended at the last release.
    bool isSelected() const;
    /// The position or size changed at the last draw.
    bool geometryChanged() const;
    ///@}

private:
    std::unique_ptr<Internal> internal_;

    void readGeometry();
    void readButtons();
    void handleMouse();
    void handleAltMouse();
    void handleSelection();
    void animate();
    void paint() const;
    void paintRows(ImDrawList* list) const;
    void paintColumns(ImDrawList* list) const;
    void paintSelection(ImDrawList* list) const;
    bool anySelecting() const;
};

}  // namespace UI
