#include <gtest/gtest.h>

#include <imgui.h>

#include <cmath>
#include <string>

#include "core/api/input.h"
#include "core/context/application_state.h"
#include "core/context/manipulator_state.h"
#include "tests/widgets/input/input_fixture.h"
#include "widgets/input/mouse_input.h"

namespace {

using Tumbra::MouseInput::Button;
using Tumbra::MouseInput::ButtonEvent;
using Tumbra::MouseInput::MoveEvent;
using Tumbra::MouseInput::ScrollEvent;
using Vector2i = Tumbra::Math::Vector2i;

using MouseInput = InputFixture;

void setTime(double seconds) {
    TmGlobals->get<TmApplicationStateComponent>().currentTime = seconds;
}

ButtonEvent button(Button which, Vector2i position, std::int32_t modifiers = 1) {
    return {which, modifiers, position};
}

MoveEvent moveTo(Vector2i position) {
    return {1, position, Vector2i(0)};
}

TEST_F(MouseInput, APressMoveAndReleaseBecomeThreeEventsAndReachTheInterface) {
    const ImGuiIO& io = ImGui::GetIO();
    setTime(1.0);
    TmMousePressed(button(Button::RightButton, {10, 20}, 2 | 8));
    EXPECT_TRUE(io.MouseDown[1]);
    setTime(1.5);
    TmMouseMoved(moveTo({15, 26}));
    EXPECT_EQ(io.MousePos.x, 15.0f);
    EXPECT_EQ(io.MousePos.y, 26.0f);
    setTime(2.0);
    TmMouseReleased(button(Button::LeftButton, {30, 40}));
    EXPECT_FALSE(io.MouseDown[1]) << "the held right button, not the event's left one";

    ASSERT_EQ(events().size(), 3u);
    const TmWindowEvent& press = events()[0];
    const TmWindowEvent& move = events()[1];
    const TmWindowEvent& release = events()[2];
    for (const TmWindowEvent* e : {&press, &move, &release}) {
        EXPECT_EQ(e->device, "MOUSE");
        EXPECT_TRUE(e->shift && e->ctrl) << "the press's modifiers";
        EXPECT_FALSE(e->alt || e->super);
        EXPECT_EQ(e->pressTime, 1.0);
        EXPECT_EQ(e->hit.entity, Tumbra::ecs::null);
    }
    EXPECT_EQ(press.type, "RIGHTMOUSE");
    EXPECT_EQ(press.value, "PRESS");
    EXPECT_EQ(press.time, 1.0);
    EXPECT_EQ(press.mousePosition, Vector2i(10, 20));
    EXPECT_EQ(press.mouseDeltaPosition, Vector2i(0));

    EXPECT_EQ(move.type, "MOUSEMOVE");
    EXPECT_EQ(move.value, "PRESS") << "a button is held";
    EXPECT_EQ(move.time, 1.5);
    EXPECT_EQ(move.releaseTime, 1.5);
    EXPECT_EQ(move.mousePosition, Vector2i(15, 26));
    EXPECT_EQ(move.mouseDeltaPosition, Vector2i(5, 6));
    EXPECT_EQ(move.mouseRelativePosition, Vector2i(5, 6));

    // Published from the state before the release is applied.
    EXPECT_EQ(release.type, "RIGHTMOUSE");
    EXPECT_EQ(release.value, "RELEASE");
    EXPECT_EQ(release.time, 1.5);
    EXPECT_EQ(release.mousePosition, Vector2i(15, 26));

    EXPECT_EQ(mouse().buttons, 1);
    EXPECT_EQ(mouse().previousButtons, 1 | 8);
    EXPECT_EQ(mouse().mousePosition, Vector2i(30, 40));
    EXPECT_EQ(mouse().releaseTime, 2.0);
    EXPECT_EQ(mouse().mouseRelativePosition, Vector2i(0));
    EXPECT_TRUE(mouse().pressedButtons.none());
}

TEST_F(MouseInput, AReleaseWithLeftAndMiddleHeldIsTheMiddlesAndReleasesOnlyItInTheInterface) {
    const ImGuiIO& io = ImGui::GetIO();
    TmMousePressed(button(Button::LeftButton, {1, 1}));
    TmMousePressed(button(Button::MiddleButton, {1, 1}));
    EXPECT_TRUE(io.MouseDown[0] && io.MouseDown[2]);
    EXPECT_TRUE(mouse().pressedButtons[2] && mouse().pressedButtons[4]);
    TmMouseReleased(button(Button::LeftButton, {1, 1}));
    ASSERT_EQ(events().size(), 3u);
    EXPECT_EQ(events()[0].type, "LEFTMOUSE");
    EXPECT_EQ(events()[1].type, "MIDDLEMOUSE");
    EXPECT_EQ(events()[2].type, "MIDDLEMOUSE");
    EXPECT_EQ(events()[2].value, "RELEASE");
    EXPECT_TRUE(io.MouseDown[0]) << "the interface got the release of index 2 only";
    EXPECT_FALSE(io.MouseDown[2]);
    EXPECT_TRUE(mouse().pressedButtons.none()) << "the device releases every button";
}

TEST_F(MouseInput, AMoveWithoutAButtonIsAReleaseAndButtonValuesAbove32AreNotRecorded) {
    TmMouseMoved(moveTo({3, 4}));
    ASSERT_EQ(events().size(), 1u);
    EXPECT_EQ(events()[0].type, "MOUSEMOVE");
    EXPECT_EQ(events()[0].value, "RELEASE");

    TmMousePressed(button(static_cast<Button>(64), {3, 4}));
    EXPECT_TRUE(mouse().pressedButtons.none());
    EXPECT_EQ(mouse().buttons, 1 | 64) << "but held in the buttons";
    TmMouseMoved(moveTo({5, 4}));
    EXPECT_EQ(events().back().value, "RELEASE") << "no bit of the pressed set is held";
    EXPECT_TRUE(ImGui::GetIO().MouseDown[2]) << "any other button is index 2";
}

TEST_F(MouseInput, OnlyAVerticalScrollPublishesAndAlwaysAsAPress) {
    struct Case {
        float x, y;
        const char* type;  ///< null: nothing published
    };
    const Case cases[] = {{0.0f, 0.0f, nullptr},
                          {3.0f, 0.0f, nullptr},
                          {0.0f, NAN, nullptr},
                          {0.0f, 0.5f, "WHEELUPMOUSE"},
                          {1.0f, -2.0f, "WHEELDOWNMOUSE"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        events().clear();
        ImGui::GetIO().MouseWheel = 0.0f;
        TmMouseScrolled(ScrollEvent{{c.x, c.y}});
        EXPECT_EQ(mouse().scrollOffset.x, c.x);
        if (!std::isnan(c.y)) {
            EXPECT_EQ(ImGui::GetIO().MouseWheel, c.y);
        }
        if (!c.type) {
            EXPECT_TRUE(events().empty());
            continue;
        }
        ASSERT_EQ(events().size(), 1u);
        EXPECT_EQ(events()[0].type, c.type);
        EXPECT_EQ(events()[0].value, "PRESS");
        EXPECT_EQ(events()[0].device, "MOUSE");
    }
}

TEST_F(MouseInput, HandlersRunWithTheHandlingFlagAndLeaveItAsTheyFoundIt) {
    TmMouseMoved(moveTo({1, 1}));
    ASSERT_EQ(recorder.handling.size(), 1u);
    EXPECT_TRUE(recorder.handling[0]);
    TmContextState& state = TmGlobals->get<TmContext>().state;
    EXPECT_FALSE(any(state & TmContextState::kHandlingEvent));

    // An event published while another is handled keeps the outer one's flag.
    state |= TmContextState::kHandlingEvent;
    TmMouseMoved(moveTo({2, 2}));
    EXPECT_TRUE(any(state & TmContextState::kHandlingEvent));
}

TEST_F(MouseInput, HeadlessEveryHandlerRunsOneInterfaceFrame) {
    runHeadless();
    const int before = ImGui::GetFrameCount();
    TmMousePressed(button(Button::LeftButton, {1, 1}));
    TmMouseMoved(moveTo({2, 2}));
    TmMouseReleased(button(Button::LeftButton, {2, 2}));
    EXPECT_TRUE(ImGui::IsMouseReleased(0)) << "the release frame saw the button go up";
    TmMouseScrolled(ScrollEvent{{0.0f, 1.0f}});
    EXPECT_EQ(ImGui::GetFrameCount(), before + 4);
}

TEST_F(MouseInput, HeadlessNoFrameBeginsInsideAnOpenOneOrOnAContextNotSetUpForOne) {
    runHeadless();
    ImGui::NewFrame();  // as the interface draws, a script injects input
    const int open = ImGui::GetFrameCount();
    TmMousePressed(button(Button::LeftButton, {1, 1}));
    EXPECT_EQ(ImGui::GetFrameCount(), open);
    ImGui::EndFrame();

    // A new context, as the 2D renderer makes one, has neither display size nor fonts.
    ImGui::DestroyContext();
    ImGui::CreateContext();
    TmMouseReleased(button(Button::LeftButton, {1, 1}));
    EXPECT_EQ(ImGui::GetFrameCount(), 0);
    EXPECT_EQ(events().size(), 2u);
}

TEST_F(MouseInput, WithoutAnInterfaceContextTheDevicesStillPublish) {
    ImGui::DestroyContext();  // as the 2D renderer's shutdown leaves it
    TmMousePressed(button(Button::LeftButton, {1, 2}));
    TmMouseMoved(moveTo({3, 4}));
    TmMouseScrolled(ScrollEvent{{0.0f, 1.0f}});
    TmMouseReleased(button(Button::LeftButton, {3, 4}));
    TmKeyboardPressed({Tumbra::KeyboardInput::Key::Key_Left_Alt, 1});
    TmKeyboardChar({'a'});
    EXPECT_EQ(events().size(), 5u);
    EXPECT_EQ(mouse().mousePosition, Vector2i(3, 4));
    ImGui::CreateContext();  // for the fixture to destroy
}

TEST_F(MouseInput, WithoutARayThePointerMisses) {
    EXPECT_EQ(TmMouseRaycast().entity, Tumbra::ecs::null);
    TmMouseMoved(moveTo({50, 50}));
    EXPECT_EQ(TmGlobals->get<TmManipulator>().hovered, Tumbra::ecs::null);
    const TmRaycastHit hit = TmMouseRaycast();
    EXPECT_EQ(hit.entity, Tumbra::ecs::null);
    EXPECT_EQ(hit.distance, 0.0);
    mouse().pressDistance = 5.0;
    TmMousePressed(button(Button::LeftButton, {50, 50}));
    TmMouseMoved(moveTo({60, 50}));
    EXPECT_EQ(mouse().pressPosition3d, Tumbra::Math::Vector3d(0.0)) << "no NaN without a ray";
    EXPECT_EQ(mouse().mousePosition3d, Tumbra::Math::Vector3d(0.0));
}

}  // namespace
