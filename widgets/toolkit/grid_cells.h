#pragma once

#include <imgui.h>

#include "core/export.h"
#include "core/shared/rect2d.h"

// The cell arithmetic of the grid widget: pixels in grid-local coordinates
// (from the grid's top-left), cells as integer (column, row) pairs, columns
// grouped by an interval of k columns.
namespace UI::GridCells {

/// Columns per interval step for that many visible columns: 1 below 100,
/// 2 below 200, 3 below 300, 5 below 500, 10 below 2000, 100 below 10000,
/// else 1000.
TM_API int interval(float visibleColumns);

/// The cell under a grid-local pixel with that pan (pixels) and zoom (pixels
/// per column and row); columns are multiples of k.
TM_API TmCoord2D cellAt(ImVec2 local, ImVec2 pan, ImVec2 zoom, int k);

/// A selection from its start cell to its exclusive end as a range with the
/// smaller corner first; a drag left or upward covers both end cells.
TM_API TmRect2Di normalised(TmCoord2D start, TmCoord2D end, int k);

/// The pan that keeps the grid-local pivot over the same cell when the zoom
/// goes from `from` to `to`.
TM_API ImVec2 panAbout(ImVec2 pivot, ImVec2 pan, ImVec2 from, ImVec2 to);

/// One animation step of `value` toward `goal` by the fraction a; the goal
/// itself once within 0.01.
TM_API float approach(float value, float goal, float a);

/// Whether a and b differ by 0.01 or more on either axis.
TM_API bool differs(ImVec2 a, ImVec2 b);

}  // namespace UI::GridCells
