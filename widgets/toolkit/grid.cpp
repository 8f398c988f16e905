#include "widgets/toolkit/grid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

#include "core/context/registry.h"
#include "render/util2d/px.h"
#include "scene/entities/checked_at.h"
#include "widgets/toolkit/grid_cells.h"

namespace UI {

namespace {

constexpr ImU32 kSelectionFill = 0x335dff0e;
constexpr ImU32 kSelectionOutline = 0xff5dff0e;
constexpr ImU32 kSelectionStart = 0xff0df000;
constexpr ImU32 kHoveredCell = 0x22ffffff;

/// The pointer and the pressed grid's zoom at the last right press inside
/// any grid, which Alt and right drags zoom from; one for all grids.
struct GridRightPress {
    ImVec2 position{0.0f, 0.0f};
    ImVec2 zoom{1.0f, 1.0f};
};

GridRightPress* rightPress() {
    return TmGlobals->find<GridRightPress>();
}

ImVec2 clamp(ImVec2 value, ImVec2 low, ImVec2 high) {
    return {std::clamp(value.x, low.x, high.x), std::clamp(value.y, low.y, high.y)};
}

}  // namespace

struct Grid::Internal {
    ImVec2 topLeft{0.0f, 0.0f};
    ImVec2 size{0.0f, 0.0f};
    ImVec2 centre{0.0f, 0.0f};
    ImVec2 rectMin{0.0f, 0.0f};
    ImVec2 rectMax{0.0f, 0.0f};
    TmCoord2D selectionStart{};
    /// Exclusive: the cell under the pointer plus (interval, 1).
    TmCoord2D selectionEnd{};
    std::array<bool, 3> selecting{};
    bool selected = false;
    bool geometryChanged = false;
    bool pressedInside = false;
    ImVec2 pan{0.0f, 0.0f};
    ImVec2 zoom{1.0f, 1.0f};
    ImVec2 panTarget{0.0f, 0.0f};
    ImVec2 zoomTarget{1.0f, 1.0f};
    int interval = 1;
    ImVec2 zoomMin{0.01f, 0.01f};
    ImVec2 zoomMax{10.0f, 20.0f};
    ImVec2 zoomSensitivity{0.025f, 0.015f};
    ImVec2 panMin{-10.0f, -10.0f};
    ImVec2 panMax{10.0f, 10.0f};
    bool selectEnabled = false;
    bool mouseHandlingEnabled = true;
    bool useInterval = true;
    bool drawSelector = true;
    bool drawHovered = true;
    std::unordered_map<GridColor, unsigned int> colors{
        {GridColor::kRow, 0xff534a33},
        {GridColor::kRowDark, 0xff4d432b},
        {GridColor::kHorizontalLine, 0xff3f3827},
        {GridColor::kVerticalLine, 0xff3f3827},
        {GridColor::kVerticalLineDark, 0xff3c3525},
    };

    TmCoord2D cellAt(ImVec2 pixel) const {
        return GridCells::cellAt(pixel - topLeft, pan, zoom, interval);
    }
    ImVec2 toPixels(TmCoord2D cell) const {
        return {topLeft.x + zoom.x * float(cell.x) + pan.x,
                topLeft.y + zoom.y * float(cell.y) + pan.y};
    }
    TmRect2Di selection() const {
        return GridCells::normalised(selectionStart, selectionEnd, interval);
    }
};

Grid::Grid(Yoga::Node* parent) : TmWidget(parent), internal_(std::make_unique<Internal>()) {
    setFlexGrow(1.0f);
}

Grid::~Grid() = default;

void Grid::draw() {
    readGeometry();
    Internal& in = *internal_;
    if (in.useInterval) in.interval = GridCells::interval(in.size.x / in.zoom.x);
    readButtons();
    if (in.mouseHandlingEnabled && in.pressedInside) handleMouse();
    animate();
    paint();
}

void Grid::readGeometry() {
    Internal& in = *internal_;
    const ImVec2 topLeft = getTopLeft();
    const ImVec2 size = getBottomRight() - topLeft;
    in.geometryChanged =
        GridCells::differs(topLeft, in.topLeft) || GridCells::differs(size, in.size);
    in.topLeft = topLeft;
    in.size = size;
    in.rectMin = topLeft;
    in.rectMax = topLeft + size;
    in.centre = topLeft + size * 0.5f;
}

void Grid::readButtons() {
    Internal& in = *internal_;
    const ImRect rect(in.rectMin, in.rectMax);
    bool clicked = false;
    bool released = false;
    for (int button = 0; button < 3; ++button) {
        clicked = clicked || ImGui::IsMouseClicked(button);
        released = released || ImGui::IsMouseReleased(button);
    }
    if (clicked && rect.Contains(ImGui::GetMousePos())) in.pressedInside = true;
    if (released) {
        in.pressedInside = false;
        in.selected = anySelecting();
        in.selecting = {};
    }
}

void Grid::handleMouse() {
    GridRightPress* press = rightPress();
    if (!press || ImGui::IsMouseClicked(ImGuiMouseButton_Right)) {
        if (!press) press = &TmGlobals->emplace<GridRightPress>();
        *press = {ImGui::GetMousePos(), internal_->zoom};
    }
    if (ImGui::GetIO().KeyAlt)
        handleAltMouse();
    else
        handleSelection();
}

void Grid::handleAltMouse() {
    Internal& in = *internal_;
    if (ImGui::IsMouseDown(ImGuiMouseButton_Middle)) {
        // Taking the delta and resetting it every frame makes the pan follow
        // the pointer pixel for pixel; without a lock threshold, as the
        // distance a reset delta must pass would never be reached by moves
        // of a few pixels a frame.
        const ImVec2 moved = in.panTarget + ImGui::GetMouseDragDelta(ImGuiMouseButton_Middle, 0.0f);
        if (GridCells::differs(moved, in.panTarget)) in.panTarget = moved;
        ImGui::ResetMouseDragDelta(ImGuiMouseButton_Middle);
        return;
    }
    if (!ImGui::IsMouseDown(ImGuiMouseButton_Right) ||
        !ImGui::IsMouseDragging(ImGuiMouseButton_Right, Tumbra::Util2D::px(5)))
        return;
    const GridRightPress& press = *rightPress();
    ImVec2 d = ImGui::GetMousePos() - press.position;
    if (ImGui::GetIO().KeyShift)
        d.x = 0.0f;
    else
        d.y = 0.0f;
    const ImVec2 zoom(press.zoom.x + in.zoomSensitivity.x * d.x,
                      press.zoom.y - in.zoomSensitivity.y * d.y);
    setZoom(zoom, press.position - in.topLeft);
}

void Grid::handleSelection() {
    Internal& in = *internal_;
    const TmCoord2D cell = in.cellAt(ImGui::GetMousePos());
    for (int button = 0; button < 3; ++button)
        if (ImGui::IsMouseClicked(button)) in.selectionStart = cell;
    const TmCoord2D end = cell + TmCoord2D{in.interval, 1};
    if (ImGui::IsMouseDown(ImGuiMouseButton_Left)) {
        in.selectionEnd = end;
        in.selecting = {in.selectEnabled, false, false};
    } else if (ImGui::IsMouseDown(ImGuiMouseButton_Right)) {
        in.selectionEnd = end;
        in.selecting[1] = in.selectEnabled;
        in.selecting[2] = false;
    } else if (ImGui::IsMouseDown(ImGuiMouseButton_Middle)) {
        in.selectionEnd = end;
        in.selecting[2] = in.selectEnabled;
        in.selecting[1] = false;
    }
}

void Grid::animate() {
    Internal& in = *internal_;
    // The remaining distance shrinks to 1 % in a quarter of a second.
    const float a = 1.0f - std::exp(ImGui::GetIO().DeltaTime * std::log(0.01f) * 4.0f);
    using GridCells::approach;
    // A horizontal limit of exactly 0 means none; a vertical one is a limit.
    if (in.panMin.x != 0.0f && in.panTarget.x < in.panMin.x)
        in.panTarget.x = approach(in.panTarget.x, in.panMin.x, a);
    if (in.panMax.x != 0.0f && in.panTarget.x > in.panMax.x)
        in.panTarget.x = approach(in.panTarget.x, in.panMax.x, a);
    if (in.panTarget.y < in.panMin.y) in.panTarget.y = approach(in.panTarget.y, in.panMin.y, a);
    if (in.panTarget.y > in.panMax.y) in.panTarget.y = approach(in.panTarget.y, in.panMax.y, a);
    in.pan = {approach(in.pan.x, in.panTarget.x, a), approach(in.pan.y, in.panTarget.y, a)};
    in.zoom = {approach(in.zoom.x, in.zoomTarget.x, a), approach(in.zoom.y, in.zoomTarget.y, a)};
}

void Grid::paint() const {
    const Internal& in = *internal_;
    ImDrawList* list = getDrawList();
    list->PushClipRect(in.rectMin, in.rectMax, true);
    list->AddRectFilled(in.rectMin, in.rectMax, in.colors.at(GridColor::kRow));
    paintRows(list);
    paintColumns(list);
    if (anySelecting() && in.drawSelector) {
        paintSelection(list);
    } else if (in.drawHovered) {
        const ImVec2 cell = in.toPixels(in.cellAt(ImGui::GetMousePos()));
        list->AddRectFilled(cell, cell + ImVec2(float(in.interval) * in.zoom.x, in.zoom.y),
                            kHoveredCell);
    }
    list->PopClipRect();
}

void Grid::paintRows(ImDrawList* list) const {
    const Internal& in = *internal_;
    // Under a zoom limit of 0 the zoom may reach 0, where the rows never end.
    if (!(in.zoom.y > 0.0f)) return;
    const auto r0 = std::int32_t(-std::round(in.pan.y / in.zoom.y));
    const float rows = in.size.y / in.zoom.y;
    for (std::int32_t r = r0; float(r) < rows + float(r0); ++r) {
        const float y = in.topLeft.y + in.pan.y + float(r) * in.zoom.y;
        if (r % 2 == 0)
            list->AddRectFilled({in.rectMin.x, y}, {in.rectMax.x, y + in.zoom.y},
                                in.colors.at(GridColor::kRowDark));
        list->AddLine({in.rectMin.x, y}, {in.rectMax.x, y},
                      in.colors.at(GridColor::kHorizontalLine), Tumbra::Util2D::px(1));
    }
}

void Grid::paintColumns(ImDrawList* list) const {
    const Internal& in = *internal_;
    if (!(in.zoom.x > 0.0f)) return;
    const auto c0 = std::int32_t(-std::round(in.pan.x / in.zoom.x));
    const float columns = in.size.x / in.zoom.x;
    for (std::int32_t c = c0; float(c) < columns + float(c0); ++c) {
        const float x = in.topLeft.x + in.pan.x + float(c) * in.zoom.x;
        if (c % (5 * in.interval) == 0)
            list->AddLine({x, in.rectMin.y}, {x, in.rectMax.y},
                          in.colors.at(GridColor::kVerticalLineDark), Tumbra::Util2D::px(2));
        else if (c % in.interval == 0)
            list->AddLine({x, in.rectMin.y}, {x, in.rectMax.y},
                          in.colors.at(GridColor::kVerticalLine), Tumbra::Util2D::px(1));
    }
}

void Grid::paintSelection(ImDrawList* list) const {
    const Internal& in = *internal_;
    const TmRect2Di range = in.selection();
    if (range.bottomRight.x <= range.topLeft.x || range.bottomRight.y <= range.topLeft.y) return;
    const ImVec2 start = in.toPixels(range.topLeft);
    const ImVec2 end = in.toPixels(range.bottomRight);
    list->AddRectFilled(start, end, kSelectionFill);
    list->AddRect(start, end, kSelectionOutline, 0.0f, 0, 1.0f);
    list->AddCircleFilled(start, Tumbra::Util2D::px(3), kSelectionStart);
    list->AddCircleFilled(end, Tumbra::Util2D::px(3), kSelectionOutline);
}

bool Grid::anySelecting() const {
    const auto& selecting = internal_->selecting;
    return selecting[0] || selecting[1] || selecting[2];
}

void Grid::setPan(ImVec2 pan) {
    if (GridCells::differs(pan, internal_->panTarget)) internal_->panTarget = pan;
}

void Grid::setZoom(ImVec2 zoom, ImVec2 pivot) {
    Internal& in = *internal_;
    const ImVec2 clamped = clamp(zoom, in.zoomMin, in.zoomMax);
    if (!GridCells::differs(clamped, in.zoomTarget)) return;
    const ImVec2 pan = GridCells::panAbout(pivot, in.panTarget, in.zoomTarget, clamped);
    in.zoomTarget = clamped;
    if (GridCells::differs(pan, in.panTarget)) in.panTarget = pan;
}

void Grid::setZoom(ImVec2 zoom) {
    setZoom(zoom, internal_->size * 0.5f);
}

ImVec2 Grid::getPan() const {
    return internal_->pan;
}
ImVec2 Grid::getZoom() const {
    return internal_->zoom;
}
ImVec2 Grid::getZoomTarget() const {
    return internal_->zoomTarget;
}

void Grid::setPanMin(ImVec2 value) {
    internal_->panMin = value;
}
void Grid::setPanMax(ImVec2 value) {
    internal_->panMax = value;
}
void Grid::setZoomMin(ImVec2 value) {
    internal_->zoomMin = value;
}
void Grid::setZoomMax(ImVec2 value) {
    internal_->zoomMax = value;
}
void Grid::setZoomSensitivity(ImVec2 value) {
    internal_->zoomSensitivity = value;
}
ImVec2 Grid::getPanMin() const {
    return internal_->panMin;
}
ImVec2 Grid::getPanMax() const {
    return internal_->panMax;
}
ImVec2 Grid::getZoomMin() const {
    return internal_->zoomMin;
}
ImVec2 Grid::getZoomMax() const {
    return internal_->zoomMax;
}
ImVec2 Grid::getZoomSensitivity() const {
    return internal_->zoomSensitivity;
}
void Grid::setSelectEnabled(bool enabled) {
    internal_->selectEnabled = enabled;
}
void Grid::setMouseHandlingEnabled(bool enabled) {
    internal_->mouseHandlingEnabled = enabled;
}
void Grid::setUseInterval(bool enabled) {
    internal_->useInterval = enabled;
}
void Grid::setDrawSelector(bool enabled) {
    internal_->drawSelector = enabled;
}
void Grid::setDrawHovered(bool enabled) {
    internal_->drawHovered = enabled;
}

unsigned int Grid::getColor(GridColor role) const {
    return Tumbra::Scene::checkedAt(internal_->colors, role);
}
void Grid::setColor(GridColor role, unsigned int color) {
    (void)Tumbra::Scene::checkedAt(internal_->colors, role);
    internal_->colors[role] = color;
}

TmCoord2D Grid::fromPixels(ImVec2 pixel) const {
    return internal_->cellAt(pixel);
}
ImVec2 Grid::toPixels(TmCoord2D cell) const {
    return internal_->toPixels(cell);
}

TmRect2Di Grid::getSelectionCoordinates() const {
    return internal_->selection();
}

TmRect2D Grid::getSelectionRectangle() const {
    const TmRect2Di range = internal_->selection();
    const ImVec2 start = internal_->toPixels(range.topLeft);
    const ImVec2 end = internal_->toPixels(range.bottomRight);
    return {{start.x, start.y}, {end.x, end.y}};
}

void Grid::setSelectionCoordinates(const TmRect2Di& cells) {
    internal_->selectionStart = cells.topLeft;
    internal_->selectionEnd = cells.bottomRight;
}

void Grid::setSelectionRectangle(const TmRect2D& local) {
    Internal& in = *internal_;
    const auto nearest = [&](const Tumbra::Math::Vector2f& corner) {
        return TmCoord2D{std::int32_t(std::round((corner.x - in.pan.x) / in.zoom.x)),
                         std::int32_t(std::round((corner.y - in.pan.y) / in.zoom.y))};
    };
    in.selectionStart = nearest(local.topLeft);
    in.selectionEnd = nearest(local.bottomRight);
    in.selecting = {true, true, true};
}

bool Grid::isSelecting(int button) const {
    return internal_->selecting.at(std::size_t(std::clamp(button, 0, 2)));
}
bool Grid::isSelected() const {
    return internal_->selected;
}
bool Grid::geometryChanged() const {
    return internal_->geometryChanged;
}

}  // namespace UI
