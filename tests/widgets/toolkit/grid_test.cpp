#include <gtest/gtest.h>

#include <stdexcept>

#include "widget_frame.h"
#include "widgets/toolkit/grid.h"
#include "widgets/toolkit/grid_cells.h"

namespace {

constexpr float kLeft = 40.0f;
constexpr float kTop = 30.0f;
constexpr float kGridWidth = 400.0f;
constexpr float kGridHeight = 240.0f;

using Input = ScriptedInput;

/// A grid of 400 x 240 pixels at (40, 30) drawn in frames of 1/60 s.
class ToolkitGrid : public WidgetFrame {
protected:
    void SetUp() override {
        WidgetFrame::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        grid.setPositionType(YGPositionType::kAbsolute);
        grid.setPosition(kLeft, YGEdge::kLeft);
        grid.setPosition(kTop, YGEdge::kTop);
        grid.setWidth(kGridWidth);
        grid.setHeight(kGridHeight);
        step({});
    }

    /// One frame of the grid with that input.
    void step(const Input& input) {
        inputFrame(input, [&] {
            ImGui::GetIO().DeltaTime = 1.0f / 60.0f;
            grid.draw();
        });
    }

    /// Frames with nothing pressed until pan and zoom have reached their
    /// targets (at most two seconds).
    void settle() {
        for (int i = 0; i < 120; ++i) {
            const ImVec2 pan = grid.getPan();
            const ImVec2 zoom = grid.getZoom();
            step({});
            if (pan.x == grid.getPan().x && pan.y == grid.getPan().y &&
                zoom.x == grid.getZoom().x && zoom.y == grid.getZoom().y)
                return;
        }
    }

    /// A press at `from`, `steps` moves to `to` held, and the release there;
    /// `held` says which buttons and modifiers.
    void drag(ImVec2 from, ImVec2 to, int steps, Input held) {
        Input idle = held;
        idle.left = idle.right = idle.middle = false;
        idle.position = from;
        step(idle);
        held.position = from;
        step(held);
        for (int i = 1; i <= steps; ++i) {
            const float t = float(i) / float(steps);
            held.position = {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
            step(held);
        }
        idle.position = to;
        step(idle);
    }

    /// The framebuffer after one frame with that input.
    Pixels pictureOf(const Input& input) {
        clear(0, 0, 0);
        step(input);
        return readBack();
    }

    /// Zoom (pixels per column and row) about the top-left, so the pan
    /// stays 0, and settled.
    void zoomTo(ImVec2 zoom) {
        grid.setZoom(zoom, {0.0f, 0.0f});
        settle();
    }

    /// The centre of a cell in absolute pixels.
    ImVec2 centreOf(TmCoord2D cell) const {
        const ImVec2 zoom = grid.getZoom();
        const ImVec2 corner = grid.toPixels(cell);
        return {corner.x + zoom.x / 2, corner.y + zoom.y / 2};
    }

    UI::Grid grid{&root};
};

TEST(ToolkitGridCells, ColumnIntervalFollowsTheVisibleColumns) {
    const struct {
        float visible;
        int interval;
    } cases[] = {{0.0f, 1},      {99.9f, 1},       {100.0f, 2},  {150.0f, 2},   {200.0f, 3},
                 {300.0f, 5},    {499.0f, 5},      {500.0f, 10}, {1999.0f, 10}, {2000.0f, 100},
                 {9999.0f, 100}, {10000.0f, 1000}, {1e6f, 1000}};
    for (const auto& c : cases)
        EXPECT_EQ(UI::GridCells::interval(c.visible), c.interval) << c.visible;
}

// Columns are multiples of the interval; left of or above the origin the
// index steps down one more, the way the grid draws its cells.
TEST(ToolkitGridCells, CellUnderAPixel) {
    const struct {
        ImVec2 local;
        ImVec2 pan;
        ImVec2 zoom;
        int k;
        TmCoord2D cell;
    } cases[] = {
        {{0.0f, 0.0f}, {0.0f, 0.0f}, {10.0f, 20.0f}, 1, {0, 0}},
        {{25.0f, 45.0f}, {0.0f, 0.0f}, {10.0f, 20.0f}, 1, {2, 2}},
        {{25.0f, 45.0f}, {10.0f, -20.0f}, {10.0f, 20.0f}, 1, {1, 3}},
        {{-5.0f, -5.0f}, {0.0f, 0.0f}, {10.0f, 20.0f}, 1, {-1, -1}},
        {{-25.0f, 5.0f}, {0.0f, 0.0f}, {10.0f, 20.0f}, 1, {-3, 0}},
        {{35.0f, 0.0f}, {0.0f, 0.0f}, {10.0f, 20.0f}, 2, {2, 0}},
        {{45.0f, 0.0f}, {0.0f, 0.0f}, {10.0f, 20.0f}, 2, {4, 0}},
        {{-5.0f, 0.0f}, {0.0f, 0.0f}, {10.0f, 20.0f}, 2, {-2, 0}},
        {{1234.0f, 0.0f}, {0.0f, 0.0f}, {1.0f, 1.0f}, 100, {1200, 0}},
    };
    for (const auto& c : cases) {
        const TmCoord2D cell = UI::GridCells::cellAt(c.local, c.pan, c.zoom, c.k);
        EXPECT_EQ(cell, c.cell) << c.local.x << ", " << c.local.y << " k " << c.k;
    }
}

// A drag to the left or upward covers both the start and the current cell.
TEST(ToolkitGridCells, NormalisedSelection) {
    const struct {
        TmCoord2D start;
        TmCoord2D end;
        int k;
        TmCoord2D first;
        TmCoord2D last;
    } cases[] = {
        {{1, 1}, {5, 3}, 1, {1, 1}, {5, 3}},
        {{4, 2}, {2, 2}, 1, {1, 1}, {5, 3}},
        {{4, 2}, {4, 3}, 2, {2, 2}, {6, 3}},
        {{6, 5}, {2, 1}, 2, {0, 0}, {8, 6}},
    };
    for (const auto& c : cases) {
        const TmRect2Di range = UI::GridCells::normalised(c.start, c.end, c.k);
        EXPECT_EQ(range.topLeft, c.first);
        EXPECT_EQ(range.bottomRight, c.last);
    }
}

TEST_F(ToolkitGrid, ZoomIsClampedToItsLimits) {
    grid.setZoom({30.0f, 30.0f});
    EXPECT_FLOAT_EQ(grid.getZoomTarget().x, 10.0f);
    EXPECT_FLOAT_EQ(grid.getZoomTarget().y, 20.0f);
    grid.setZoom({0.001f, -4.0f});
    EXPECT_FLOAT_EQ(grid.getZoomTarget().x, 0.01f);
    EXPECT_FLOAT_EQ(grid.getZoomTarget().y, 0.01f);
    grid.setZoomMax({40.0f, 40.0f});
    grid.setZoom({30.0f, 30.0f});
    EXPECT_FLOAT_EQ(grid.getZoomTarget().x, 30.0f);
}

// The remaining distance falls to 1 % in a quarter of a second, then the
// zoom snaps to its target.
TEST_F(ToolkitGrid, ZoomMovesSmoothlyAndSnaps) {
    grid.setZoom({2.0f, 1.0f});
    EXPECT_FLOAT_EQ(grid.getZoom().x, 1.0f) << "no move before a draw";
    float previous = 1.0f;
    for (int i = 0; i < 14; ++i) {
        step({});
        EXPECT_GT(grid.getZoom().x, previous);
        previous = grid.getZoom().x;
    }
    EXPECT_LT(grid.getZoom().x, 1.99f) << "not yet at 1 % after 14 frames";
    step({});
    step({});
    EXPECT_GE(grid.getZoom().x, 1.99f) << "at 1 % after about a quarter of a second";
    step({});
    EXPECT_EQ(grid.getZoom().x, 2.0f) << "snapped";
    EXPECT_EQ(grid.getZoom().y, 1.0f);
}

// Zooming about a pivot keeps the pivot's cell under it.
TEST_F(ToolkitGrid, ZoomAboutAPivotKeepsItsCell) {
    grid.setPanMin({-1e4f, -1e4f});
    grid.setPanMax({1e4f, 1e4f});
    grid.setZoom({4.0f, 2.0f}, {100.0f, 60.0f});
    settle();
    EXPECT_FLOAT_EQ(grid.getPan().x, 100.0f - 4.0f * 100.0f);
    EXPECT_FLOAT_EQ(grid.getPan().y, 60.0f - 2.0f * 60.0f);
    grid.setZoom({2.0f, 2.0f});
    settle();
    EXPECT_FLOAT_EQ(grid.getPan().x, 200.0f - 0.5f * (200.0f - -300.0f));
    EXPECT_FLOAT_EQ(grid.getPan().y, -60.0f) << "same zoom, same pan";
}

// A pan target beyond a limit drifts back to it; a horizontal limit of
// exactly 0 is none, a vertical one is a limit.
TEST_F(ToolkitGrid, SoftPanLimits) {
    const struct {
        ImVec2 panMin;
        ImVec2 pan;
        ImVec2 settled;
    } cases[] = {
        {{-10.0f, -10.0f}, {-50.0f, 0.0f}, {-10.0f, 0.0f}},
        {{0.0f, -10.0f}, {-50.0f, 0.0f}, {-50.0f, 0.0f}},
        {{-10.0f, 0.0f}, {0.0f, -50.0f}, {0.0f, 0.0f}},
        {{-10.0f, -10.0f}, {5.0f, -5.0f}, {5.0f, -5.0f}},
    };
    for (const auto& c : cases) {
        grid.setPan({0.0f, 0.0f});
        settle();
        grid.setPanMin(c.panMin);
        grid.setPan(c.pan);
        settle();
        EXPECT_FLOAT_EQ(grid.getPan().x, c.settled.x) << c.panMin.x << " " << c.pan.x;
        EXPECT_FLOAT_EQ(grid.getPan().y, c.settled.y) << c.panMin.y << " " << c.pan.y;
    }
    grid.setPanMax({10.0f, 10.0f});
    grid.setPan({80.0f, 80.0f});
    settle();
    EXPECT_FLOAT_EQ(grid.getPan().x, 10.0f);
    EXPECT_FLOAT_EQ(grid.getPan().y, 10.0f);
}

// Alt and the middle button pan pixel for pixel, also in moves shorter
// than Dear ImGui's drag threshold; without Alt the middle button does not
// pan.
TEST_F(ToolkitGrid, AltMiddleDragPans) {
    grid.setPanMin({-1e4f, -1e4f});
    grid.setPanMax({1e4f, 1e4f});
    Input held;
    held.middle = true;
    held.alt = true;
    drag({200.0f, 150.0f}, {230.0f, 130.0f}, 10, held);
    settle();
    EXPECT_FLOAT_EQ(grid.getPan().x, 30.0f);
    EXPECT_FLOAT_EQ(grid.getPan().y, -20.0f);

    held.alt = false;
    drag({200.0f, 150.0f}, {260.0f, 190.0f}, 5, held);
    settle();
    EXPECT_FLOAT_EQ(grid.getPan().x, 30.0f);
    EXPECT_FLOAT_EQ(grid.getPan().y, -20.0f);

    held.alt = true;
    drag({10.0f, 10.0f}, {60.0f, 60.0f}, 5, held);
    settle();
    EXPECT_FLOAT_EQ(grid.getPan().x, 30.0f) << "a press outside the grid does not pan it";
}

// Alt and the right button zoom from the zoom at the press: columns to the
// right, rows (with Shift) upward; the cell under the press stays put.
TEST_F(ToolkitGrid, AltRightDragZooms) {
    grid.setPanMin({-1e4f, -1e4f});
    grid.setPanMax({1e4f, 1e4f});
    const ImVec2 press(140.0f, 130.0f);
    Input held;
    held.right = true;
    held.alt = true;
    drag(press, {press.x + 100.0f, press.y + 40.0f}, 10, held);
    EXPECT_FLOAT_EQ(grid.getZoomTarget().x, 3.5f);
    EXPECT_FLOAT_EQ(grid.getZoomTarget().y, 1.0f) << "without Shift only across";
    settle();
    EXPECT_FLOAT_EQ(grid.getPan().x, 100.0f - 3.5f * 100.0f);
    EXPECT_EQ(grid.fromPixels({press.x + 0.5f, press.y + 0.5f}), (TmCoord2D{100, 100}));

    held.shift = true;
    drag(press, {press.x + 30.0f, press.y - 100.0f}, 10, held);
    EXPECT_FLOAT_EQ(grid.getZoomTarget().x, 3.5f) << "with Shift only down";
    EXPECT_FLOAT_EQ(grid.getZoomTarget().y, 2.5f);

    held.shift = false;
    drag(press, {press.x + 4.0f, press.y}, 2, held);
    EXPECT_FLOAT_EQ(grid.getZoomTarget().x, 3.5f) << "not dragged past px(5)";
}

// A drag from cell (4, 2) to cell (1, 1): selecting while held, selected
// at the release, both cells covered.
TEST_F(ToolkitGrid, LeftDragSelectsCells) {
    zoomTo({10.0f, 20.0f});
    grid.setSelectEnabled(true);
    Input held;
    held.left = true;
    held.position = centreOf({4, 2});
    step({held.position});
    step(held);
    held.position = centreOf({1, 1});
    step(held);
    EXPECT_TRUE(grid.isSelecting(0));
    EXPECT_FALSE(grid.isSelecting(1));
    EXPECT_FALSE(grid.isSelected());
    const Pixels selecting = pictureOf(held);
    savePng("grid_selecting", selecting);

    step({held.position});
    EXPECT_FALSE(grid.isSelecting(0));
    EXPECT_TRUE(grid.isSelected());
    const TmRect2Di cells = grid.getSelectionCoordinates();
    EXPECT_EQ(cells.topLeft, (TmCoord2D{1, 1}));
    EXPECT_EQ(cells.bottomRight, (TmCoord2D{5, 3}));
    const TmRect2D pixels = grid.getSelectionRectangle();
    EXPECT_FLOAT_EQ(pixels.topLeft.x, kLeft + 10.0f);
    EXPECT_FLOAT_EQ(pixels.topLeft.y, kTop + 20.0f);
    EXPECT_FLOAT_EQ(pixels.bottomRight.x, kLeft + 50.0f);
    EXPECT_FLOAT_EQ(pixels.bottomRight.y, kTop + 60.0f);

    // Inside the rectangle the grid is tinted green, outside it is not; the
    // corners carry the start and end dots; none of it once released.
    const Pixels released = pictureOf({});
    const auto green = [&](int x, int y) {
        return at(selecting, x, y)[1] > at(released, x, y)[1] + 30;
    };
    EXPECT_TRUE(green(int(kLeft + 25), int(kTop + 30)));
    EXPECT_TRUE(green(int(kLeft + 45), int(kTop + 50)));
    EXPECT_FALSE(green(int(kLeft + 55), int(kTop + 30)));
    EXPECT_FALSE(green(int(kLeft + 25), int(kTop + 70)));
    EXPECT_EQ(at(selecting, int(kLeft + 10), int(kTop + 20)), rgb(0xff0df000));
    EXPECT_EQ(at(selecting, int(kLeft + 50), int(kTop + 60)), rgb(0xff5dff0e));
}

// Without select enabled a drag moves the selection all the same, but
// nothing is selecting or selected and no rectangle is drawn.
TEST_F(ToolkitGrid, DragWithoutSelectEnabledOnlyMovesTheSelection) {
    zoomTo({10.0f, 20.0f});
    for (const bool right : {false, true}) {
        Input held;
        held.left = !right;
        held.right = right;
        held.position = centreOf({2, 3});
        step({held.position});
        step(held);
        held.position = centreOf({6, 5});
        step(held);
        EXPECT_FALSE(grid.isSelecting(0));
        EXPECT_FALSE(grid.isSelecting(1));
        const Pixels pixels = pictureOf(held);
        EXPECT_TRUE(pixels == pictureOf({held.position})) << "as without a press";
        EXPECT_FALSE(grid.isSelected());
        const TmRect2Di cells = grid.getSelectionCoordinates();
        EXPECT_EQ(cells.topLeft, (TmCoord2D{2, 3})) << right;
        EXPECT_EQ(cells.bottomRight, (TmCoord2D{7, 6})) << right;
    }
}

// A selection set from grid-local pixels rounds each corner to the nearest
// cell and is reported as selected at the next release.
TEST_F(ToolkitGrid, SelectionFromARectangle) {
    zoomTo({10.0f, 20.0f});
    grid.setSelectionRectangle({{29.0f, 11.0f}, {91.0f, 49.0f}});
    EXPECT_TRUE(grid.isSelecting(0) && grid.isSelecting(1) && grid.isSelecting(2));
    const TmRect2Di cells = grid.getSelectionCoordinates();
    EXPECT_EQ(cells.topLeft, (TmCoord2D{3, 1}));
    EXPECT_EQ(cells.bottomRight, (TmCoord2D{9, 2}));
    step({{5.0f, 5.0f}, true});
    step({{5.0f, 5.0f}});
    EXPECT_TRUE(grid.isSelected());

    TmRect2Di given;
    given.topLeft = {3, 4};
    given.bottomRight = {-1, 9};
    grid.setSelectionCoordinates(given);
    EXPECT_EQ(grid.getSelectionCoordinates().topLeft, (TmCoord2D{-2, 4}));
    EXPECT_EQ(grid.getSelectionCoordinates().bottomRight, (TmCoord2D{4, 9}));
}

// Mouse handling off: presses inside change neither the selection nor the
// pan.
TEST_F(ToolkitGrid, MouseHandlingCanBeTurnedOff) {
    zoomTo({10.0f, 20.0f});
    grid.setSelectEnabled(true);
    grid.setMouseHandlingEnabled(false);
    Input held;
    held.left = true;
    drag(centreOf({4, 2}), centreOf({8, 5}), 3, held);
    EXPECT_FALSE(grid.isSelected());
    EXPECT_EQ(grid.getSelectionCoordinates().topLeft, (TmCoord2D{-1, -1}));
}

// Rows alternate kRowDark (even) and kRow with a line on each row's top;
// with 100 visible columns the interval is 2: lines on even columns only,
// a dark one every tenth column; fromPixels gives even columns.
TEST_F(ToolkitGrid, PaintsRowsAndColumnLinesByInterval) {
    zoomTo({4.0f, 20.0f});
    const Pixels pixels = pictureOf({});
    savePng("grid_interval_2", pixels);
    const int middleOfRow1 = int(kTop + 30);
    const int middleOfRow2 = int(kTop + 50);
    const auto column = [](int c) { return int(kLeft) + 4 * c; };
    EXPECT_EQ(at(pixels, column(3), middleOfRow1), rgb(0xff534a33)) << "odd column, no line";
    EXPECT_EQ(at(pixels, column(3), middleOfRow2), rgb(0xff4d432b)) << "even row";
    EXPECT_EQ(at(pixels, column(2), middleOfRow1), rgb(0xff3f3827));
    EXPECT_EQ(at(pixels, column(4), middleOfRow2), rgb(0xff3f3827));
    EXPECT_EQ(at(pixels, column(10), middleOfRow1), rgb(0xff3c3525));
    EXPECT_EQ(at(pixels, column(20), middleOfRow2), rgb(0xff3c3525));
    EXPECT_EQ(at(pixels, column(1) + 1, int(kTop) + 20), rgb(0xff3f3827)) << "row line";
    EXPECT_EQ(at(pixels, int(kLeft) - 2, middleOfRow1), (std::array<int, 3>{0, 0, 0}))
        << "nothing outside the grid";
    for (const float x : {kLeft + 5.0f, kLeft + 13.0f, kLeft + 399.0f})
        EXPECT_EQ(grid.fromPixels({x, kTop + 1.0f}).x % 2, 0) << x;

    grid.setColor(UI::GridColor::kRow, 0xff0000ff);
    EXPECT_EQ(at(pictureOf({}), column(3), middleOfRow1), rgb(0xff0000ff));
}

// The cell under the pointer, one interval wide and one row high, is
// lightened; not with the hover highlight off.
TEST_F(ToolkitGrid, HighlightsTheHoveredCell) {
    zoomTo({4.0f, 20.0f});
    const ImVec2 pointer(kLeft + 4.0f * 6.0f + 6.0f, kTop + 30.0f);
    const Pixels hovered = pictureOf({pointer});
    savePng("grid_hovered", hovered);
    const Pixels plain = pictureOf({});
    const auto lighter = [&](int x, int y) { return at(hovered, x, y)[0] > at(plain, x, y)[0]; };
    EXPECT_TRUE(lighter(int(kLeft) + 4 * 6 + 2, int(kTop) + 25));
    EXPECT_TRUE(lighter(int(kLeft) + 4 * 7 + 2, int(kTop) + 35));
    EXPECT_FALSE(lighter(int(kLeft) + 4 * 8 + 2, int(kTop) + 30)) << "one interval wide";
    EXPECT_FALSE(lighter(int(kLeft) + 4 * 6 + 2, int(kTop) + 45)) << "one row high";
    grid.setDrawHovered(false);
    EXPECT_EQ(pictureOf({pointer}), plain);
}

// Under a zoom limit of 0 a zoom of 0 leaves the background alone.
TEST_F(ToolkitGrid, ZeroZoomPaintsOnlyTheBackground) {
    grid.setZoomMin({0.0f, 0.0f});
    zoomTo({0.0f, 0.0f});
    EXPECT_EQ(grid.getZoom().x, 0.0f);
    const Pixels pixels = pictureOf({});
    EXPECT_EQ(at(pixels, int(kLeft) + 5, int(kTop) + 5), rgb(0xff534a33));
    EXPECT_EQ(at(pixels, int(kLeft) + 300, int(kTop) + 200), rgb(0xff534a33));
}

TEST_F(ToolkitGrid, GeometryChangedForOneFrameAfterAMove) {
    step({});
    EXPECT_FALSE(grid.geometryChanged());
    grid.setPosition(kLeft + 1.0f, YGEdge::kLeft);
    step({});
    EXPECT_TRUE(grid.geometryChanged());
    step({});
    EXPECT_FALSE(grid.geometryChanged());
    grid.setHeight(kGridHeight - 1.0f);
    step({});
    EXPECT_TRUE(grid.geometryChanged());
}

TEST_F(ToolkitGrid, ColoursByRole) {
    EXPECT_EQ(grid.getColor(UI::GridColor::kRow), 0xff534a33u);
    EXPECT_EQ(grid.getColor(UI::GridColor::kVerticalLineDark), 0xff3c3525u);
    grid.setColor(UI::GridColor::kRowDark, 0xff112233);
    EXPECT_EQ(grid.getColor(UI::GridColor::kRowDark), 0xff112233u);
    try {
        grid.setColor(UI::GridColor(9), 0);
        FAIL() << "no error";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "unordered_map::at: key not found");
    }
    EXPECT_THROW((void)grid.getColor(UI::GridColor(-1)), std::out_of_range);
}

}  // namespace
