#include <gtest/gtest.h>

#include <imgui.h>
#include <imgui_internal.h>

#include <string>
#include <vector>

#include "core/context/application_state.h"
#include "core/context/manipulator_state.h"
#include "core/context/registry.h"
#include "core/main/singletons.h"
#include "interface/2d_gui/gui.h"
#include "interface/2d_gui/gui_state.h"
#include "interface/headless_imgui.h"
#include "interface/imgui_impl_tumbra/vector_operators.h"
#include "render/util2d/textures.h"

// The immediate-mode helpers on a headless Dear ImGui context (no GL: the
// icon atlases are records with made-up texture names), with the mouse fed
// through the 1.86 IO fields.

namespace {

namespace Gui = Tumbra::Gui;

class GuiHelpers : public ::testing::Test {
protected:
    static constexpr float kDisplayWidth = 800.0f;
    static constexpr float kDisplayHeight = 600.0f;

    void SetUp() override {
        Tumbra::Context::createSingletons();
        auto& textures = TmGlobals->emplace<Tumbra::Util2D::Textures>();
        textures.Icon1x = {1, ImVec2(512, 512), ImVec2(21, 21), ImVec2(3, 8)};
        textures.Icon2x = {2, ImVec2(1024, 1024), ImVec2(42, 42), ImVec2(25, 35)};
        context_ = ImGui::CreateContext();
        prepareHeadlessIo(kDisplayWidth, kDisplayHeight);
    }
    void TearDown() override { ImGui::DestroyContext(context_); }

    /// One frame with `draw` inside the window "Panel" at the origin.
    template <typename Draw>
    static void frame(Draw draw) {
        ImGui::NewFrame();
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(ImVec2(600, 500));
        ImGui::Begin("Panel", nullptr, ImGuiWindowFlags_NoSavedSettings);
        draw();
        ImGui::End();
        ImGui::Render();
    }

    /// Whether a vertex of the window's list has that colour.
    static bool drawnIn(const char* window, ImU32 colour) {
        const ImGuiWindow* found = ImGui::FindWindowByName(window);
        if (!found) return false;
        for (const ImDrawVert& vertex : found->DrawList->VtxBuffer)
            if (vertex.col == colour) return true;
        return false;
    }

    static void mouse(ImVec2 position, bool down) {
        ImGui::GetIO().MousePos = position;
        ImGui::GetIO().MouseDown[0] = down;
    }

    ImGuiContext* context_ = nullptr;
};

constexpr ImU32 kOn = IM_COL32(136, 45, 13, 255);

TEST_F(GuiHelpers, IconsAreFourteenOrTwentyEightPixelsAtUnitScale) {
    ImVec2 small;
    ImVec2 large;
    frame([&] {
        Gui::Image({1, 2}, 0.5f);
        small = ImGui::GetItemRectSize();
        Gui::Image({1, 2}, 0.9f);
        large = ImGui::GetItemRectSize();
    });
    EXPECT_FLOAT_EQ(small.x, 14.0f);
    EXPECT_FLOAT_EQ(small.y, 14.0f);
    EXPECT_FLOAT_EQ(large.x, 28.0f);
    EXPECT_FLOAT_EQ(large.y, 28.0f);
}

// The on colours colour the button while the value is set, also on the frame
// the click turns it off, and are popped around the same item.
TEST_F(GuiHelpers, CheckButtonsWearTheOnColoursWhileOn) {
    bool value = true;
    frame([&] { Gui::CheckButton("Snap", &value, ImVec2(80, 20)); });
    EXPECT_TRUE(drawnIn("Panel", kOn));
    EXPECT_TRUE(value);

    ImVec2 centre;
    frame([&] {
        Gui::CheckButton("Snap", &value, ImVec2(80, 20));
        centre = ImGui::GetItemRectMin() + ImVec2(40, 10);
    });
    mouse(centre, false);
    frame([&] { Gui::CheckButton("Snap", &value, ImVec2(80, 20)); });
    mouse(centre, true);
    frame([&] { Gui::CheckButton("Snap", &value, ImVec2(80, 20)); });
    mouse(centre, false);
    bool clicked = false;
    frame([&] {
        clicked = Gui::CheckButton("Snap", &value, ImVec2(80, 20));
        EXPECT_EQ(GImGui->ColorStack.Size, 0);
    });
    EXPECT_TRUE(clicked);
    EXPECT_FALSE(value);
    frame([&] { Gui::CheckButton("Snap", &value, ImVec2(80, 20)); });
    EXPECT_FALSE(drawnIn("Panel", kOn));
}

TEST_F(GuiHelpers, AToggleDrawsTheNewStateOnTheFrameOfItsClick) {
    bool value = false;
    ImVec2 centre;
    frame([&] {
        Gui::ToggleButton("Switch", &value);
        centre = (ImGui::GetItemRectMin() + ImGui::GetItemRectMax()) * 0.5f;
        EXPECT_FLOAT_EQ(ImGui::GetItemRectSize().x, 1.55f * 14.0f);
    });
    mouse(centre, false);
    frame([&] { Gui::ToggleButton("Switch", &value); });
    mouse(centre, true);
    bool clicked = false;
    frame([&] { clicked = Gui::ToggleButton("Switch", &value); });
    EXPECT_TRUE(clicked);
    EXPECT_FALSE(value) << "the caller flips it";
    const ImU32 onHovered = ImGui::GetColorU32(ImGuiCol_SliderGrabActive);
    EXPECT_TRUE(drawnIn("Panel", onHovered));
}

// Dragged right, the knob rises to its maximum and stays there; a diagonal
// drag leaves it; up lowers nothing, down lowers it to the minimum.
TEST_F(GuiHelpers, AKnobKeepsItsValueInRangeUnderADrag) {
    float value = 5.0f;
    ImVec2 centre;
    const auto knob = [&] {
        Gui::Knob("Gain", &value, 0.0f, 10.0f, ImColor(255, 0, 0));
        centre = (ImGui::GetItemRectMin() + ImGui::GetItemRectMax()) * 0.5f;
    };
    frame(knob);
    mouse(centre, false);
    frame(knob);
    mouse(centre, true);
    frame(knob);
    EXPECT_FLOAT_EQ(value, 5.0f) << "the click itself moves nothing";

    mouse(centre + ImVec2(7, 0), true);
    frame(knob);
    // 10 x (7 / 35) x 0.1
    EXPECT_NEAR(value, 5.2f, 1e-5f);
    mouse(centre + ImVec2(17, 10), true);
    frame(knob);
    EXPECT_NEAR(value, 5.2f, 1e-5f) << "diagonal";
    for (int step = 0; step < 40; ++step) {
        mouse(centre + ImVec2(17.0f + 100.0f * float(step + 1), 10), true);
        frame(knob);
        ASSERT_LE(value, 10.0f);
    }
    EXPECT_EQ(value, 10.0f);
    for (int step = 0; step < 80; ++step) {
        mouse(centre + ImVec2(4017, 10.0f + 100.0f * float(step + 1)), true);
        frame(knob);
        ASSERT_GE(value, 0.0f);
    }
    EXPECT_EQ(value, 0.0f);
    mouse(centre, false);
    frame(knob);
}

// While held, the knob shows its value: four vertices a glyph, at most
// three glyphs ("12." of 12.5).
TEST_F(GuiHelpers, AHeldKnobShowsAtMostThreeCharacters) {
    for (const float start : {12.5f, 0.5f}) {
        float value = start;
        ImVec2 centre;
        int vertices = 0;
        const auto knob = [&] {
            const int before = ImGui::GetWindowDrawList()->VtxBuffer.Size;
            Gui::Knob("Gain", &value, 0.0f, 20.0f, ImColor(255, 0, 0));
            vertices = ImGui::GetWindowDrawList()->VtxBuffer.Size - before;
            centre = (ImGui::GetItemRectMin() + ImGui::GetItemRectMax()) * 0.5f;
        };
        mouse(ImVec2(700, 550), false);
        frame(knob);
        mouse(centre, false);
        frame(knob);
        const int idle = vertices;
        mouse(centre, true);
        frame(knob);
        frame(knob);
        EXPECT_EQ(vertices - idle, 3 * 4) << start;
        EXPECT_EQ(value, start);
        mouse(centre, false);
        frame(knob);
    }
}

// The range follows the value at the last press: from 2, (0.5, 1) x 2;
// from 0, speed and range 0.
TEST_F(GuiHelpers, TheRatioDragScalesItsRangeByTheValueAtThePress) {
    for (const float start : {2.0f, 0.0f}) {
        float value = start;
        const char* label = start == 0.0f ? "Zero" : "Two";
        ImVec2 centre;
        const auto drag = [&] {
            Gui::DragFloatRatio(label, &value, 0.5, 0.5, 1.0, "%.3f", 0);
            centre = (ImGui::GetItemRectMin() + ImGui::GetItemRectMax()) * 0.5f;
        };
        mouse(ImVec2(700, 550), false);
        frame(drag);
        mouse(centre, false);
        frame(drag);
        mouse(centre, true);
        frame(drag);
        for (int step = 1; step <= 10; ++step) {
            mouse(centre + ImVec2(40.0f * float(step), 0), true);
            frame(drag);
        }
        EXPECT_EQ(value, start) << "already at the top of its range";
        for (int step = 1; step <= 10; ++step) {
            mouse(centre + ImVec2(400.0f - 60.0f * float(step), 0), true);
            frame(drag);
        }
        EXPECT_EQ(value, start / 2.0f) << "at the bottom of its range";
        mouse(centre, false);
        frame(drag);
    }
}

TEST_F(GuiHelpers, ALabelRowIsOneIconRowHighAndShortOfTheFullWidth) {
    ImVec2 size;
    float available = 0.0f;
    frame([&] {
        available = ImGui::GetContentRegionAvail().x;
        Gui::BeginLabelRow("Row", 50.0f, 0.5f);
        size = ImGui::GetWindowSize();
        Gui::EndLabelRow();
        EXPECT_EQ(GImGui->ColorStack.Size, 0);
    });
    EXPECT_FLOAT_EQ(size.x, available - 50.0f);
    EXPECT_FLOAT_EQ(size.y, 2.0f * ImGui::GetStyle().FramePadding.y + 14.0f);
}

TEST_F(GuiHelpers, KnobTextIsFixedNotationCutToThreeCharacters) {
    float value = 12.5f;
    EXPECT_EQ(Gui::to_string_with_precision(&value, 1), "12.5");
    value = 0.5f;
    EXPECT_EQ(Gui::to_string_with_precision(&value, 1), "0.5");
    value = 1.0f / 3.0f;
    EXPECT_EQ(Gui::to_string_with_precision(&value, 3), "0.333");
}

TEST_F(GuiHelpers, RowsEndTheirLabelsAtNinetyAndTheirWidgetsAtTwoThirty) {
    int count = 3;
    float amount = 0.5f;
    ImRect unlabelled;
    ImRect drag;
    ImRect slider;
    ImVec2 origin;
    frame([&] {
        origin = ImGui::GetCursorScreenPos();
        Gui::DragInt("", &count, 1.0f, 0, 10, 0.0f, "%d", 0);
        unlabelled = GImGui->LastItemData.Rect;
        Gui::DragFloat("Amount", &amount, 0.1f, 0.0f, 1.0f, "%.3f", 0);
        drag = GImGui->LastItemData.Rect;
        Gui::SliderFloat("Mix", &amount, 0.0f, 1.0f, "%.3f", 0);
        slider = GImGui->LastItemData.Rect;
    });
    EXPECT_FLOAT_EQ(unlabelled.GetWidth(), 230.0f);
    EXPECT_FLOAT_EQ(unlabelled.Min.x, origin.x);
    for (const ImRect& row : {drag, slider}) {
        EXPECT_FLOAT_EQ(row.Min.x - origin.x, 95.0f);
        EXPECT_FLOAT_EQ(row.GetWidth(), 135.0f);
    }
}

// The box a label reserves, read as how far the window's content reaches.
TEST_F(GuiHelpers, LabelsFitTheirTextOrFillTheRow) {
    const ImGuiStyle& style = ImGui::GetStyle();
    float available = 0.0f;
    ImVec2 text;
    std::vector<float> widths;
    for (const ImVec2 size : {ImVec2(-1, -1), ImVec2(0, 0)}) {
        frame([&] {
            available = ImGui::GetContentRegionAvail().x;
            text = ImGui::CalcTextSize("Layer");
            const float start = ImGui::GetCursorScreenPos().x;
            Gui::Label("Layer", size, 0.5f);
            widths.push_back(GImGui->CurrentWindow->DC.CursorMaxPos.x - start);
        });
    }
    EXPECT_FLOAT_EQ(widths[0], 2.0f * style.FramePadding.x + text.x);
    EXPECT_FLOAT_EQ(widths[1], available - style.FramePadding.x);
}

TEST_F(GuiHelpers, ThePopupBeginsWithItsFlagsAndPopsWhatItPushed) {
    frame([] {
        Gui::BeginPopup("Options");
        const ImGuiWindow* popup = ImGui::GetCurrentWindow();
        EXPECT_EQ(popup->Flags & 0x3FF, ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                                            ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoScrollbar |
                                            ImGuiWindowFlags_NoCollapse |
                                            ImGuiWindowFlags_NoSavedSettings);
        EXPECT_EQ(popup->Flags & 0x3FF, 303);
        EXPECT_EQ(ImGui::GetStyle().WindowRounding, 5.0f);
        Gui::EndPopup();
        EXPECT_EQ(GImGui->ColorStack.Size, 0);
        EXPECT_EQ(GImGui->StyleVarStack.Size, 0);
    });
}

// Flags by name: with Dear ImGui 1.86's numbering the same set is 0xC038F.
TEST_F(GuiHelpers, HintWindowsSitBottomCentreWithFixedTextAndFlags) {
    TmGlobals->get<TmManipulator>().text = "T";
    frame([] {
        Gui::PressT();
        Gui::InteractiveMode();
    });
    TmGlobals->get<TmManipulator>().text = "Q";
    frame([] { Gui::PressT(); });
    EXPECT_EQ(Gui::guiState().pressTLabel, "Press T");

    const ImGuiWindowFlags expected = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                                      ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoScrollbar |
                                      ImGuiWindowFlags_NoBackground |
                                      ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoInputs;
    EXPECT_EQ(expected, 0xC038F);
    struct HintCase {
        const char* name;
        float width;
    };
    for (const HintCase& c : {HintCase{"PressT", 60.0f}, HintCase{"InteractiveMode", 120.0f}}) {
        const ImGuiWindow* hint = ImGui::FindWindowByName(c.name);
        ASSERT_NE(hint, nullptr) << c.name;
        EXPECT_EQ(hint->Flags & expected, expected) << c.name;
        EXPECT_EQ(hint->Pos.x, kDisplayWidth / 2.0f - c.width / 2.0f) << c.name;
        EXPECT_EQ(hint->Pos.y, kDisplayHeight - 45.0f - 30.0f) << c.name;
        EXPECT_EQ(hint->Size.x, c.width + 8.0f) << c.name;
    }
}

TEST_F(GuiHelpers, ImageButtonsFlipTheirToggleOnClick) {
    bool toggle = false;
    ImVec2 centre;
    const auto button = [&] {
        Gui::ImageButton({3, 4}, "Pin", &toggle, 0.5f);
        centre = (ImGui::GetItemRectMin() + ImGui::GetItemRectMax()) * 0.5f;
    };
    frame(button);
    mouse(centre, false);
    frame(button);
    mouse(centre, true);
    frame(button);
    mouse(centre, false);
    frame(button);
    EXPECT_TRUE(toggle);
    mouse(ImVec2(700, 550), false);
    frame(button);
    EXPECT_TRUE(drawnIn("Panel", kOn));
}

}  // namespace
