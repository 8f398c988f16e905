#include <gtest/gtest.h>

#include <imgui.h>

#include <set>
#include <string>

#include "core/api/input.h"
#include "tests/widgets/input/input_fixture.h"
#include "widgets/input/imgui_keys.h"
#include "widgets/input/key_tables.h"

namespace {

using Tumbra::KeyboardInput::CharEvent;
using Tumbra::KeyboardInput::Key;
using Tumbra::KeyboardInput::KeyEvent;
namespace Keys = Tumbra::KeyboardInput;

using KeyboardInput = InputFixture;

/// Whether Dear ImGui holds the named key down (its KeysDown entry).
bool imGuiDown(int namedKey) {
    return ImGui::GetIO().KeysDown[namedKey - Keys::kNamedKeyBegin];
}

TEST(KeyTable, EveryNamedCodeHasItsOwnNameAndTheRestAreUnknown) {
    std::set<std::string> names;
    for (int code = -2; code <= 130; ++code) {
        const std::string& name = TmKeyboardKeyToString(code);
        EXPECT_EQ(&name, &TmKeyboardKeyToString(code)) << "one string for the run";
        if (code >= 1 && code <= 120) {
            EXPECT_NE(name, "UNKNOWN") << code;
            EXPECT_TRUE(names.insert(name).second) << name << " twice";
        } else {
            EXPECT_EQ(name, "UNKNOWN") << code;
        }
    }
    EXPECT_EQ(names.size(), 120u);
    EXPECT_EQ(&TmKeyboardKeyToString(0), &TmKeyboardKeyToString(122));
    const std::pair<int, const char*> named[] = {{1, "SPACE"},
                                                 {2, "'"},
                                                 {7, "0"},
                                                 {19, "A"},
                                                 {44, "Z"},
                                                 {46, "\\"},
                                                 {48, "`"},
                                                 {49, "WORLD_1"},
                                                 {51, "ESCAPE"},
                                                 {57, "RIGHT"},
                                                 {70, "F1"},
                                                 {94, "F25"},
                                                 {95, "KP_0"},
                                                 {104, "KP_9"},
                                                 {111, "KP_EQUAL"},
                                                 {112, "LEFT_SHIFT"},
                                                 {119, "RIGHT_SUPER"},
                                                 {120, "MENU"}};
    for (const auto& [code, name] : named) EXPECT_EQ(TmKeyboardKeyToString(code), name) << code;
    for (int code = 2; code <= 48; ++code)
        EXPECT_EQ(TmKeyboardKeyToString(code).size(), 1u) << "code " << code;
}

TEST(KeyTable, CodesMapOntoDearImGuiKeysAndThreeNamedOnesHaveNone) {
    const std::pair<Key, int> keys[] = {{Key::Key_Space, Keys::ImGuiNamedKey_Space},
                                        {Key::Key_Apostrophe, Keys::ImGuiNamedKey_Apostrophe},
                                        {Key::Key_9, Keys::ImGuiNamedKey_9},
                                        {Key::Key_N, Keys::ImGuiNamedKey_A + 13},
                                        {Key::Key_Grave_Accent, Keys::ImGuiNamedKey_GraveAccent},
                                        {Key::Key_World_1, 0},
                                        {Key::Key_World_2, 0},
                                        {Key::Key_Right, Keys::ImGuiNamedKey_RightArrow},
                                        {Key::Key_Pause, Keys::ImGuiNamedKey_Pause},
                                        {Key::Key_F24, Keys::ImGuiNamedKey_F24},
                                        {Key::Key_F25, 0},
                                        {Key::Key_Kp_9, Keys::ImGuiNamedKey_Keypad9},
                                        {Key::Key_Kp_Equal, Keys::ImGuiNamedKey_KeypadEqual},
                                        {Key::Key_Left_Control, Keys::ImGuiNamedKey_LeftCtrl},
                                        {Key::Key_Menu, Keys::ImGuiNamedKey_Menu},
                                        {Key::Key_None, 0},
                                        {Key::Key_Unknown, 0},
                                        {Key::Key_Last, 0}};
    for (const auto& [key, imGuiKey] : keys)
        EXPECT_EQ(Keys::toImGuiKeyEvent({key, 1}), imGuiKey) << static_cast<int>(key);
    std::set<int> distinct;
    for (int code = 1; code <= 120; ++code)
        if (const int k = Keys::toImGuiKeyEvent({static_cast<Key>(code), 1})) distinct.insert(k);
    EXPECT_EQ(distinct.size(), 117u) << "every other named code has a key of its own";
}

TEST_F(KeyboardInput,
       PressReleaseAndRepeatPublishTheKeysNameAndOnlyPressAndReleaseReachTheInterface) {
    TmKeyboardPressed({Key::Key_A, 8 | 16});
    EXPECT_TRUE(keyboard().pressedKeys[19]);
    EXPECT_EQ(keyboard().modifiers, 8 | 16);
    EXPECT_TRUE(imGuiDown(Keys::ImGuiNamedKey_A));
    EXPECT_EQ(ImGui::GetIO().KeyMap[ImGuiKey_A], Keys::ImGuiNamedKey_A - Keys::kNamedKeyBegin)
        << "Dear ImGui's own keys find the named ones";
    EXPECT_FALSE(ImGui::GetIO().KeyCtrl) << "the event's modifier bits are not forwarded";

    ImGui::GetIO().KeysDown[Keys::ImGuiNamedKey_A - Keys::kNamedKeyBegin] = false;
    TmKeyboardRepeated({Key::Key_A, 1});
    EXPECT_FALSE(imGuiDown(Keys::ImGuiNamedKey_A)) << "a repeat reaches the scripts only";
    TmKeyboardReleased({Key::Key_A, 2});
    EXPECT_FALSE(keyboard().pressedKeys[19]);
    EXPECT_EQ(keyboard().modifiers, 2);

    ASSERT_EQ(events().size(), 3u);
    const char* values[] = {"PRESS", "REPEAT", "RELEASE"};
    for (std::size_t i = 0; i < 3; ++i) {
        const TmWindowEvent& e = events()[i];
        EXPECT_EQ(e.type, "A");
        EXPECT_EQ(e.value, values[i]);
        EXPECT_EQ(e.device, "KEYBOARD");
        EXPECT_EQ(e.time, 0.0);
        EXPECT_EQ(e.mousePosition, Tumbra::Math::Vector2i(0));
        EXPECT_EQ(e.hit.entity, Tumbra::ecs::null);
        EXPECT_TRUE(recorder.handling[i]);
    }
    EXPECT_TRUE(events()[0].ctrl && events()[0].super && !events()[0].shift && !events()[0].alt);
    EXPECT_TRUE(events()[2].shift && !events()[2].ctrl);
}

TEST_F(KeyboardInput, ModifierKeysBecomeDearImGuiModifiers) {
    const ImGuiIO& io = ImGui::GetIO();
    const std::pair<Key, const bool*> modifiers[] = {
        {Key::Key_Left_Shift, &io.KeyShift},  {Key::Key_Right_Shift, &io.KeyShift},
        {Key::Key_Left_Control, &io.KeyCtrl}, {Key::Key_Right_Control, &io.KeyCtrl},
        {Key::Key_Left_Alt, &io.KeyAlt},      {Key::Key_Right_Alt, &io.KeyAlt},
        {Key::Key_Left_Super, &io.KeySuper},  {Key::Key_Right_Super, &io.KeySuper}};
    for (const auto& [key, flag] : modifiers) {
        SCOPED_TRACE(TmKeyboardKeyToString(static_cast<int>(key)));
        TmKeyboardPressed({key, 1});
        EXPECT_TRUE(*flag);
        TmKeyboardReleased({key, 1});
        EXPECT_FALSE(*flag);
    }
}

TEST_F(KeyboardInput, AModifierPressedWhileTheInterfaceDrawsEndsItsFrameCleanly) {
    runHeadless();
    ImGui::NewFrame();
    TmKeyboardPressed({Key::Key_Left_Control, 1});
    EXPECT_TRUE(ImGui::GetIO().KeyCtrl);
    EXPECT_EQ(ImGui::GetIO().KeyMods, ImGuiKeyModFlags_Ctrl);
    ImGui::EndFrame();  // stopped the process before
    TmKeyboardReleased({Key::Key_Left_Control, 1});
    EXPECT_EQ(ImGui::GetIO().KeyMods, ImGuiKeyModFlags_None);
}

TEST_F(KeyboardInput, CodesOutsideTheTableAreNotRecordedButStillPublished) {
    keyboard().modifiers = 4;
    TmKeyboardPressed({Key::Key_Last, 8});
    TmKeyboardPressed({static_cast<Key>(500), 8});
    EXPECT_TRUE(keyboard().pressedKeys.none());
    EXPECT_EQ(keyboard().modifiers, 4) << "the device is untouched";
    ASSERT_EQ(events().size(), 2u);
    EXPECT_EQ(events()[0].type, "UNKNOWN");
    EXPECT_EQ(events()[1].type, "UNKNOWN");

    TmKeyboardPressed({Key::Key_Unknown, 1});
    EXPECT_TRUE(keyboard().pressedKeys[121]) << "121 has a bit, though no name";
}

TEST_F(KeyboardInput, CharactersGoToTheInterfaceWithoutAnEvent) {
    TmKeyboardChar(CharEvent{0x00E9});
    ASSERT_EQ(ImGui::GetIO().InputQueueCharacters.Size, 1);
    EXPECT_EQ(ImGui::GetIO().InputQueueCharacters[0], 0x00E9);
    EXPECT_TRUE(events().empty());
}

TEST_F(KeyboardInput, HeadlessEveryHandlerButTheRepeatRunsOneInterfaceFrame) {
    runHeadless();
    int frames = ImGui::GetFrameCount();
    TmKeyboardPressed({Key::Key_Enter, 1});
    EXPECT_EQ(ImGui::GetFrameCount(), ++frames);
    EXPECT_TRUE(ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Enter)))
        << "the frame saw Dear ImGui's own Enter go down";
    TmKeyboardRepeated({Key::Key_Enter, 1});
    EXPECT_EQ(ImGui::GetFrameCount(), frames);
    TmKeyboardReleased({Key::Key_Enter, 1});
    EXPECT_EQ(ImGui::GetFrameCount(), ++frames);
    TmKeyboardChar(CharEvent{'x'});
    EXPECT_EQ(ImGui::GetFrameCount(), ++frames);
}

}  // namespace
