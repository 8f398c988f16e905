#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "widget_frame.h"
#include "widgets/toolkit/timeline.h"

namespace {

constexpr float kLeft = 40.0f;
constexpr float kTop = 40.0f;
constexpr float kRulerWidth = 400.0f;
constexpr float kRight = kLeft + kRulerWidth;

/// A ruler 400 pixels wide at (40, 40), of the default height, with a
/// playback range wider than any view unless a test sets its own.
class ToolkitTimeline : public WidgetFrame {
protected:
    void SetUp() override {
        WidgetFrame::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ruler = std::make_unique<UI::Timeline>(&root);
        ruler->setPositionType(YGPositionType::kAbsolute);
        ruler->setPosition(kLeft, YGEdge::kLeft);
        ruler->setPosition(kTop, YGEdge::kTop);
        ruler->setWidth(kRulerWidth);
        ruler->setPlaybackRange(-100000, 100000);
        frame({}, draw);
    }

    Pixels rulerPicture(Mouse mouse = {}) { return picture(draw, mouse); }

    /// Whether the label `text` is drawn at frame x `x` exactly as Dear
    /// ImGui draws that text on the ruler's background, and not at all
    /// with an empty text.
    ::testing::AssertionResult labelAt(const Pixels& pixels, float x, const std::string& text) {
        const ImVec2 at(x + 3.0f, kTop);
        const Pixels reference = picture([&] {
            ImDrawList* list = ImGui::GetWindowDrawList();
            list->AddRectFilled(ruler->getTopLeft(), ruler->getBottomRight(),
                                ruler->getColor(UI::TimelineColor::kBackground));
            list->AddText(at, ruler->getColor(UI::TimelineColor::kText), text.c_str());
        });
        // Above the major ticks, which start halfway down.
        const int width = int(ImGui::CalcTextSize(text.c_str()).x);
        for (int y = int(kTop); y < int(kTop + height() / 2.0f) - 1; ++y)
            for (int px = int(at.x) + 1; px < int(at.x) + width; ++px)
                if (WidgetFrame::at(pixels, px, y) != WidgetFrame::at(reference, px, y))
                    return ::testing::AssertionFailure()
                           << "\"" << text << "\" differs at " << px << ", " << y;
        return ::testing::AssertionSuccess();
    }

    /// Whether the column at x, from y0 to y1, is lighter than the
    /// background (a tick over it).
    bool tickAt(const Pixels& pixels, int x, float y0, float y1) const {
        for (int y = int(kTop + y0); y < int(kTop + y1); ++y)
            if (at(pixels, x, y)[0] <= rgb(ruler->getColor(UI::TimelineColor::kBackground))[0])
                return false;
        return true;
    }

    float height() const { return ruler->getSize().y; }

    void TearDown() override {
        ruler.reset();
        WidgetFrame::TearDown();
    }

    /// Made once the library runs: its size is in scaled pixels.
    std::unique_ptr<UI::Timeline> ruler;
    std::function<void()> draw = [this] { ruler->draw(); };
};

TEST(ToolkitTimelineSteps, MajorStepFollowsTheVisibleFrames) {
    const struct {
        float visible;
        int step;
    } cases[] = {{40.0f, 5},     {60.0f, 5},     {100.0f, 10},   {199.0f, 10},
                 {200.0f, 25},   {300.0f, 50},   {600.0f, 100},  {1999.0f, 100},
                 {2000.0f, 250}, {5000.0f, 500}, {9999.0f, 500}, {10000.0f, 1000}};
    for (const auto& c : cases) EXPECT_EQ(UI::timelineMajorStep(c.visible), c.step) << c.visible;
}

TEST_F(ToolkitTimeline, SizeAndColours) {
    EXPECT_EQ(ruler->getMinWidth(), 50.0f);
    EXPECT_EQ(ruler->getHeight(), 25.0f);
    EXPECT_EQ(ruler->getFlexGrow(), 1.0f);
    EXPECT_EQ(ruler->getColor(UI::TimelineColor::kBackground), 0xff423922u);
    EXPECT_EQ(ruler->getColor(UI::TimelineColor::kVerticalLine), 0x22ffffffu);
    EXPECT_EQ(ruler->getColor(UI::TimelineColor::kFill), 0u);
    ruler->setColor(UI::TimelineColor::kText, 0xff00ff00);
    EXPECT_EQ(ruler->getColor(UI::TimelineColor::kText), 0xff00ff00u);
    try {
        (void)ruler->getColor(UI::TimelineColor(6));
        FAIL() << "no error";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "unordered_map::at: key not found");
    }
    EXPECT_THROW(ruler->setColor(UI::TimelineColor(-1), 0), std::out_of_range);
}

// 10 pixels per frame: 40 frames, numbers every 5 frames with a tick from
// halfway down, a short tick every frame; 0.8 pixels per frame: 500 frames,
// numbers every 100, short ticks every 20.
TEST_F(ToolkitTimeline, NumbersAndTicksFollowTheZoom) {
    ruler->setZoom({10.0f, 1.0f});
    const Pixels fine = rulerPicture();
    savePng("timeline_zoom_10", fine);
    const float h = height();
    for (int frame = 0; frame < 40; ++frame) {
        const int x = int(kLeft) + 10 * frame;
        EXPECT_TRUE(tickAt(fine, x, 0.75f * h + 1, h)) << frame;
        EXPECT_EQ(tickAt(fine, x, 0.5f * h + 1, 0.75f * h - 1), frame % 5 == 0) << frame;
        if (frame % 5 == 0) {
            EXPECT_TRUE(labelAt(fine, float(x), std::to_string(frame)));
        }
    }
    EXPECT_TRUE(labelAt(fine, kLeft + 20.0f, "")) << "no number between the steps";

    ruler->setZoom({0.8f, 1.0f});
    const Pixels coarse = rulerPicture();
    savePng("timeline_zoom_0_8", coarse);
    for (int frame = 0; frame < 500; frame += 4) {
        const int x = int(kLeft + 0.8f * float(frame));
        EXPECT_EQ(tickAt(coarse, x, 0.75f * h + 1, h), frame % 20 == 0) << frame;
        EXPECT_EQ(tickAt(coarse, x, 0.5f * h + 1, 0.75f * h - 1), frame % 100 == 0) << frame;
    }
    for (const int frame : {0, 100, 200, 300, 400})
        EXPECT_TRUE(labelAt(coarse, kLeft + 0.8f * float(frame), std::to_string(frame)));
}

// Panned right by 200 pixels, frames -20 to 19 show, negative ones numbered.
TEST_F(ToolkitTimeline, NumbersNegativeFrames) {
    ruler->setZoom({10.0f, 1.0f});
    ruler->setPan({200.0f, 0.0f});
    const Pixels pixels = rulerPicture();
    savePng("timeline_negative", pixels);
    for (const int frame : {-20, -15, -10, -5, 0, 5, 15})
        EXPECT_TRUE(labelAt(pixels, kLeft + 200.0f + 10.0f * float(frame), std::to_string(frame)));
    ruler->setPan({200.005f, 0.0f});
    EXPECT_EQ(ruler->getPan().x, 200.0f) << "within 0.01 of the pan";
}

// Frames outside the playback range are darkened, each side only where it
// shows.
TEST_F(ToolkitTimeline, DarkensOutsideThePlaybackRange) {
    ruler->setZoom({5.0f, 1.0f});
    ruler->setPlaybackRange(10, 50);
    // Below the numbers, above the short ticks.
    const int y = int(kTop + 0.6f * height());
    const auto dim = [&](const Pixels& pixels, int x) {
        const std::array<int, 3> plain = rgb(ruler->getColor(UI::TimelineColor::kBackground));
        const std::array<int, 3> p = at(pixels, x, y);
        return p[0] < plain[0] - 8 && p[1] < plain[1] - 15 && p[2] < plain[2] - 15;
    };
    const Pixels pixels = rulerPicture();
    savePng("timeline_playback", pixels);
    for (const auto& [x, darker] :
         {std::pair{3, true}, {45, true}, {55, false}, {245, false}, {255, true}, {395, true}})
        EXPECT_EQ(dim(pixels, int(kLeft) + x), darker) << x;

    ruler->setPan({-200.0f, 0.0f});
    const Pixels panned = rulerPicture();
    EXPECT_FALSE(dim(panned, int(kLeft) + 3)) << "the start is left of the view";
    EXPECT_TRUE(dim(panned, int(kLeft) + 55));
}

// The hovered frame rounds half away from zero, follows the pointer only
// over the ruler and is marked with a line there.
TEST_F(ToolkitTimeline, HoveredFrameUnderThePointer) {
    ruler->setZoom({10.0f, 1.0f});
    const struct {
        float pan;
        float frames;
        int hovered;
    } cases[] = {{0.0f, 14.6f, 15},
                 {0.0f, 14.4f, 14},
                 {100.0f, -2.5f, -3},
                 {100.0f, -2.4f, -2},
                 {0.0f, 0.5f, 1}};
    const float y = kTop + 10.0f;
    for (const auto& c : cases) {
        ruler->setPan({c.pan, 0.0f});
        frame({{kLeft + c.pan + c.frames * 10.0f, y}}, draw);
        EXPECT_EQ(ruler->getHoveredFrame(), c.hovered) << c.frames;
    }
    frame({{kLeft + 300.0f, kTop + 100.0f}}, draw);
    EXPECT_EQ(ruler->getHoveredFrame(), 1) << "kept while not hovered";

    ruler->setPan({0.0f, 0.0f});
    const Pixels hovered = rulerPicture({{kLeft + 146.0f, y}});
    savePng("timeline_hovered", hovered);
    EXPECT_EQ(at(hovered, int(kLeft) + 150, int(y) + 8), rgb(0xffaaaaaa));
    const Pixels away = rulerPicture();
    EXPECT_NE(at(away, int(kLeft) + 150, int(y) + 8), rgb(0xffaaaaaa));
}

// The current frame's line, also just past the right edge (within px(2)),
// drawn there; the fill band runs from the left edge to it.
TEST_F(ToolkitTimeline, CurrentFrameAndFill) {
    ruler->setZoom({10.0f, 1.0f});
    ruler->setCurrentFrame(20);
    ruler->setColor(UI::TimelineColor::kFill, 0xff0000ff);
    const Pixels pixels = rulerPicture();
    savePng("timeline_current", pixels);
    const int y = int(kTop + 0.6f * height());
    EXPECT_EQ(at(pixels, int(kLeft) + 200, y), rgb(0xffffffff));
    EXPECT_EQ(at(pixels, int(kLeft) + 120, y), rgb(0xff0000ff));
    EXPECT_EQ(at(pixels, int(kLeft) + 260, y), rgb(0xff423922));

    ruler->setZoom({1.0f, 1.0f});
    ruler->setColor(UI::TimelineColor::kFill, 0);
    const auto edge = [&](int current) {
        ruler->setCurrentFrame(current);
        return at(rulerPicture(), int(kRight) - 1, y)[0];
    };
    const int background = rgb(0xff423922)[0];
    EXPECT_GT(edge(401), background + 40) << "within px(2) of the edge";
    EXPECT_GT(edge(402), background + 40);
    EXPECT_EQ(edge(403), background) << "beyond px(2)";
    EXPECT_GT(edge(399), background + 40);
}

// A zoom of 0 draws the strip without ticks (the frames would never end)
// and keeps the hovered frame.
TEST_F(ToolkitTimeline, ZeroZoomDrawsNoTicks) {
    ruler->setZoom({10.0f, 1.0f});
    frame({{kLeft + 52.0f, kTop + 10.0f}}, draw);
    ruler->setZoom({0.0f, 1.0f});
    const Pixels pixels = rulerPicture({{kLeft + 100.0f, kTop + 10.0f}});
    EXPECT_EQ(ruler->getHoveredFrame(), 5);
    const int y = int(kTop + height()) - 2;
    for (int x = int(kLeft) + 3; x < int(kRight); ++x)
        ASSERT_EQ(at(pixels, x, y), at(pixels, int(kLeft) + 3, y)) << "a tick at " << x;
}

// The base draw runs first: the ruler is an item that reports clicks.
TEST_F(ToolkitTimeline, RaisesTheBaseCallbacks) {
    const ImVec2 inside(kLeft + 100.0f, kTop + 10.0f);
    frame({inside, false}, draw);
    EXPECT_TRUE(ruler->isHovered());
    frame({inside, true}, draw);
    EXPECT_TRUE(ruler->isClicked(0));
    EXPECT_TRUE(ruler->isActive());
    frame({inside, false}, draw);
}

}  // namespace
