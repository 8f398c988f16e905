#include "widgets/toolkit/timeline.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <unordered_map>
#include <utility>

#include "render/util2d/px.h"
#include "scene/entities/checked_at.h"
#include "widgets/toolkit/grid_cells.h"

namespace UI {

namespace {

constexpr ImU32 kOutsidePlayback = 0x66000000;

}  // namespace

int timelineMajorStep(float visibleFrames) {
    constexpr std::array<std::pair<float, int>, 7> kSteps = {{{100.0f, 5},
                                                              {200.0f, 10},
                                                              {300.0f, 25},
                                                              {500.0f, 50},
                                                              {2000.0f, 100},
                                                              {5000.0f, 250},
                                                              {10000.0f, 500}}};
    for (const auto& [below, step] : kSteps)
        if (visibleFrames < below) return step;
    return 1000;
}

struct Timeline::Internal {
    ImVec2 pan{0.0f, 0.0f};
    ImVec2 zoom{1.0f, 1.0f};
    std::array<int, 2> playbackRange{0, 1};
    std::array<int, 2> selectionRange{0, 1};
    int hoveredFrame = 0;
    int currentFrame = 0;
    std::unordered_map<TimelineColor, unsigned int> colors{
        {TimelineColor::kText, 0xffffffff},         {TimelineColor::kFill, 0x00000000},
        {TimelineColor::kCurrentFrame, 0xffffffff}, {TimelineColor::kHoveredFrame, 0xffaaaaaa},
        {TimelineColor::kBackground, 0xff423922},   {TimelineColor::kVerticalLine, 0x22ffffff},
    };
};

Timeline::Timeline(Yoga::Node* parent) : TmWidget(parent), internal_(std::make_unique<Internal>()) {
    setMinWidth(Tumbra::Util2D::px(50));
    setHeight(Tumbra::Util2D::px(25));
    setFlexGrow(1.0f);
}

Timeline::~Timeline() = default;

void Timeline::draw() {
    TmWidget::draw();
    Internal& in = *internal_;
    // A zoom of 0 has no frame under the pointer.
    if ((isHovered() || isActive()) && in.zoom.x != 0.0f)
        in.hoveredFrame =
            int(std::round((ImGui::GetMousePos().x - getTopLeft().x - in.pan.x) / in.zoom.x));
    paint();
}

float Timeline::frameX(const ImRect& rect, int frame) const {
    return rect.Min.x + internal_->pan.x + float(frame) * internal_->zoom.x;
}

void Timeline::paint() const {
    const ImRect rect = getRect();
    ImDrawList* list = getDrawList();
    list->PushClipRect(rect.Min, rect.Max, true);
    list->AddRectFilled(rect.Min, rect.Max, internal_->colors.at(TimelineColor::kBackground));
    paintTicks(list, rect);
    paintMarks(list, rect);
    list->PopClipRect();
}

void Timeline::paintTicks(ImDrawList* list, const ImRect& rect) const {
    const Internal& in = *internal_;
    // The caller's zoom of 0 (or NaN) would show endless frames.
    if (!(in.zoom.x > 0.0f)) return;
    const float h = rect.GetHeight();
    const int f0 = int(-std::round(in.pan.x / in.zoom.x));
    const float visible = rect.GetWidth() / in.zoom.x;
    const int major = timelineMajorStep(visible);
    const int minor = major / 5;
    const ImU32 line = in.colors.at(TimelineColor::kVerticalLine);
    for (int i = f0; float(i) < visible + float(f0); ++i) {
        const float x = frameX(rect, i);
        if (x < rect.Min.x || x > rect.Max.x) continue;
        if (i % major == 0) {
            list->AddLine({x, rect.Min.y + h / 2}, {x, rect.Max.y}, line, Tumbra::Util2D::px(2));
            list->AddText({x + Tumbra::Util2D::px(3), rect.Min.y},
                          in.colors.at(TimelineColor::kText), std::to_string(i).c_str());
        } else if (i % minor == 0) {
            list->AddLine({x, rect.Min.y + 3 * h / 4}, {x, rect.Max.y}, line,
                          Tumbra::Util2D::px(1));
        }
    }
}

void Timeline::paintMarks(ImDrawList* list, const ImRect& rect) const {
    const Internal& in = *internal_;
    const float start = frameX(rect, in.playbackRange[0]);
    if (start >= rect.Min.x)
        list->AddRectFilled(rect.Min, {std::min(rect.Max.x, start), rect.Max.y}, kOutsidePlayback);
    const float end = frameX(rect, in.playbackRange[1]);
    if (end <= rect.Max.x)
        list->AddRectFilled({std::max(rect.Min.x, end), rect.Min.y}, rect.Max, kOutsidePlayback);

    const float current = frameX(rect, in.currentFrame);
    if (current > rect.Min.x)
        list->AddRectFilled(rect.Min, {current, rect.Max.y}, in.colors.at(TimelineColor::kFill));

    const float hovered = frameX(rect, in.hoveredFrame);
    if (isHovered() && rect.Min.x <= hovered && hovered + Tumbra::Util2D::px(2) <= rect.Max.x)
        list->AddLine({hovered, rect.Min.y}, {hovered, rect.Max.y},
                      in.colors.at(TimelineColor::kHoveredFrame), Tumbra::Util2D::px(2));

    const float px2 = Tumbra::Util2D::px(2);
    if (current >= rect.Min.x - px2 && current <= rect.Max.x + px2) {
        const float x = std::min(rect.Max.x, current);
        list->AddLine({x, rect.Min.y}, {x, rect.Max.y}, in.colors.at(TimelineColor::kCurrentFrame),
                      px2);
    }
}

void Timeline::setPan(ImVec2 pan) {
    if (GridCells::differs(pan, internal_->pan)) internal_->pan = pan;
}
void Timeline::setZoom(ImVec2 zoom) {
    internal_->zoom = zoom;
}
ImVec2 Timeline::getPan() const {
    return internal_->pan;
}
ImVec2 Timeline::getZoom() const {
    return internal_->zoom;
}

void Timeline::setCurrentFrame(int frame) {
    internal_->currentFrame = frame;
}
void Timeline::setPlaybackRange(int first, int last) {
    internal_->playbackRange = {first, last};
}
void Timeline::setSelectionRange(int first, int last) {
    internal_->selectionRange = {first, last};
}
int Timeline::getHoveredFrame() const {
    return internal_->hoveredFrame;
}

unsigned int Timeline::getColor(TimelineColor role) const {
    return Tumbra::Scene::checkedAt(internal_->colors, role);
}
void Timeline::setColor(TimelineColor role, unsigned int color) {
    (void)Tumbra::Scene::checkedAt(internal_->colors, role);
    internal_->colors[role] = color;
}

}  // namespace UI
