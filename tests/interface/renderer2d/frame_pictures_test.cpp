#include <gtest/gtest.h>

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/api/render.h"
#include "core/context/manipulator_state.h"
#include "core/host/host_interface.h"
#include "interface/renderer2d/interface_fixture.h"

namespace {

namespace Renderer2D = Tumbra::Renderer2D;

using Frame2D = InterfaceFixture;

bool near(const std::array<int, 3>& pixel, const std::array<int, 3>& expected, int tolerance) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(pixel[i] - expected[i]) > tolerance) return false;
    return true;
}

std::string text(const std::array<int, 3>& pixel) {
    return std::to_string(pixel[0]) + " " + std::to_string(pixel[1]) + " " +
           std::to_string(pixel[2]);
}

// The render test's window over a 3D frame, drawn through the render calls:
// the window's background inside its rectangle, the circle in it, and the
// 3D frame untouched outside.
TEST_F(Frame2D, TheRenderTestDrawsItsWindowOverThe3DFrame) {
    TmGlobals->get<TmManipulator>().active = false;
    TmGlobals->get<TmRenderStateComponent>().api = TmRenderStateComponent::DrawAPI::kOpenGL4;
    const Tumbra::ecs::entity viewport = slot(TmDefault::kViewport1);
    aimViewport(viewport, slot(TmDefault::kPerspectiveCamera), kWidth, kHeight);
    ASSERT_EQ(TmRenderInit(nullptr), TmStatus::kSuccess);
    const auto draw = [&](bool test) {
        ASSERT_EQ(TmRenderBegin(false), TmStatus::kSuccess);
        ASSERT_EQ(TmRenderScene(viewport), TmStatus::kSuccess);
        if (test) {
            ASSERT_EQ(TmRenderTest(), TmStatus::kSuccess);
        }
        ASSERT_EQ(TmRenderEnd(false), TmStatus::kSuccess);
    };
    draw(false);
    draw(false);
    const Pixels scene = readBack();
    draw(true);
    const Pixels picture = readBack();
    savePng("render_test", picture);

    const ImGuiWindow* test = window("Test Window");
    ASSERT_NE(test, nullptr);
    EXPECT_EQ(test->Size.x, 320.0f);
    EXPECT_EQ(test->Size.y, 200.0f);
    const int left = int(test->Pos.x);
    const int top = int(test->Pos.y);
    const int right = left + 320;
    const int bottom = top + 200;
    ASSERT_LE(right, kWidth);
    ASSERT_LE(bottom, kHeight);
    // Below the slider and its text, clear of the circle and the resize grip.
    for (const auto& [x, y] : {std::pair{left + 240, top + 100}, std::pair{left + 10, top + 180},
                               std::pair{right - 10, top + 80}})
        EXPECT_TRUE(near(at(picture, x, y), {64, 64, 64}, 1))
            << x << ", " << y << ": " << text(at(picture, x, y));
    // The circle at a third of the viewport, below the slider it lies under.
    for (const auto& [x, y] : {std::pair{160, 128}, std::pair{165, 127}})
        EXPECT_TRUE(near(at(picture, x, y), {153, 204, 51}, 1))
            << x << ", " << y << ": " << text(at(picture, x, y));
    int changedOutside = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if ((x < left - 1 || x > right || y < top - 1 || y > bottom) &&
                !near(at(picture, x, y), at(scene, x, y), 2))
                ++changedOutside;
    EXPECT_EQ(changedOutside, 0);
    int changedInside = 0;
    for (int y = top + 30; y < bottom - 20; ++y)
        for (int x = left + 10; x < right - 10; ++x)
            changedInside += !near(at(picture, x, y), at(scene, x, y), 2);
    EXPECT_GT(changedInside, 250 * 130);
    EXPECT_EQ(TmRenderDestroy(), TmStatus::kSuccess);
}

// The slider shows the test item's scale (10), read anew every frame; the
// window's text is captured through Dear ImGui's log to the clipboard.
TEST_F(Frame2D, TheRenderTestSliderShowsTheTestItemsScale) {
    ClipboardHost clipboard;
    Tumbra::Host::setInterface(&clipboard);
    ASSERT_EQ(TmRenderInit(nullptr), TmStatus::kSuccess);
    (void)TmRenderTest();  // makes the test item outside a frame, drawing nothing
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(TmRenderBegin(false), TmStatus::kSuccess);
        ImGui::LogToClipboard();
        (void)TmRenderTest();
        ImGui::LogFinish();
        ASSERT_EQ(TmRenderEnd(false), TmStatus::kSuccess);
        EXPECT_NE(clipboard.text.find("Current value: 10"), std::string::npos) << clipboard.text;
        EXPECT_NE(clipboard.text.find("{ 10 } Test Item Scale"), std::string::npos)
            << clipboard.text;
    }
    EXPECT_EQ(TmRenderDestroy(), TmStatus::kSuccess);
    Tumbra::Host::setInterface(&host);
}

struct ModeCase {
    bool active;
    TmMode mode;
    const char* text;
};

TEST_F(Frame2D, TheModeNotificationNamesTheModeInTheMiddle) {
    ClipboardHost clipboard;
    Tumbra::Host::setInterface(&clipboard);
    auto& state = TmGlobals->get<TmRenderStateComponent>();
    state.windowWidth = 1920;
    state.windowHeight = 1080;
    ASSERT_EQ(Renderer2D::init(nullptr), TmStatus::kSuccess);
    const ModeCase cases[] = {{true, TmMode::kShapeMode, "Shape Mode"},
                              {true, TmMode::kLimitMode, "Limit Mode"},
                              {true, TmMode::kConstraintMode, "Constraint Mode"},
                              {true, TmMode::kLiveMode, "Live Mode"},
                              {true, TmMode::kPerformanceMode, "Performance Mode"},
                              {true, TmMode::kSceneScaleMode, "Scene Scale Mode"},
                              {true, TmMode::kNoMode, "Scene Scale Mode"},
                              {false, TmMode::kLiveMode, "Scene Scale Mode"}};
    auto& manipulator = TmGlobals->get<TmManipulator>();
    for (const ModeCase& c : cases) {
        manipulator.active = c.active;
        manipulator.mode = c.mode;
        ImVec2 size;
        frame([&] {
            size = ImGui::CalcTextSize(c.text);
            ImGui::LogToClipboard();
            Renderer2D::submitModeNotification();
            ImGui::LogFinish();
        });
        EXPECT_EQ(clipboard.text, std::string(c.text) + "\n");
        const ImGuiWindow* notification = window("Mode Notification");
        ASSERT_NE(notification, nullptr);
        EXPECT_EQ(notification->Pos.x, std::floor(960.0f - size.x / 2)) << c.text;
        EXPECT_EQ(notification->Pos.y, std::floor(540.0f - size.y / 2)) << c.text;
        EXPECT_FLOAT_EQ(notification->Size.x, size.x + 10.0f) << c.text;
        // Dear ImGui makes no window smaller than the style's minimum.
        EXPECT_FLOAT_EQ(notification->Size.y,
                        std::max(size.y + 5.0f, ImGui::GetStyle().WindowMinSize.y))
            << c.text;
    }
    Tumbra::Host::setInterface(&host);
}

TEST_F(Frame2D, TheModeNotificationIsATranslucentRedWindow) {
    ASSERT_EQ(Renderer2D::init(nullptr), TmStatus::kSuccess);
    TmGlobals->get<TmManipulator>().mode = TmMode::kLiveMode;
    clear(0, 0, 0);
    frame([] { Renderer2D::submitModeNotification(); });
    const Pixels picture = readBack();
    const ImGuiWindow* notification = window("Mode Notification");
    ASSERT_NE(notification, nullptr);
    // In the margin left of the text, then outside the window.
    const int x = int(notification->Pos.x) + 2;
    const int y = int(notification->Pos.y + notification->Size.y / 2);
    EXPECT_TRUE(near(at(picture, x, y), {79, 17, 17}, 2)) << text(at(picture, x, y));
    EXPECT_EQ(at(picture, x - 4, y), (std::array<int, 3>{0, 0, 0}));
}

TEST_F(Frame2D, OutsideAFrameNothingIsDrawn) {
    ASSERT_EQ(Renderer2D::init(nullptr), TmStatus::kSuccess);
    Renderer2D::submitModeNotification();
    EXPECT_EQ(Renderer2D::renderTest(), TmStatus::kSuccess);
    frame([] {});
    EXPECT_EQ(window("Mode Notification"), nullptr);
    EXPECT_EQ(window("Test Window"), nullptr);
}

}  // namespace
