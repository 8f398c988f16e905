#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "widget_frame.h"
#include "widgets/toolkit/check_button.h"
#include "widgets/toolkit/slider_boolean.h"
#include "widgets/toolkit/slider_enum.h"
#include "widgets/toolkit/slider_integer.h"
#include "widgets/toolkit/slider_scalar.h"
#include "widgets/toolkit/slider_scalar3.h"

namespace {

/// Places a node absolutely at (left, top) with a size.
void place(Yoga::Node& node, float left, float top, float width, float height) {
    node.setPositionType(YGPositionType::kAbsolute);
    node.setPosition(left, YGEdge::kLeft);
    node.setPosition(top, YGEdge::kTop);
    node.setWidth(width);
    node.setHeight(height);
}

using ToolkitSlider = WidgetFrame;

// A bounded integer slider 100 pixels wide over 0 to 10: the value follows
// the drag by (max - min) / width per pixel, truncated, and stays in range.
TEST_F(ToolkitSlider, IntegerValueFollowsTheDragWithinItsRange) {
    UI::SliderInteger slider(&root, "Count", 0, 10, "{}");
    place(slider, 20, 20, 100, 20);
    const struct {
        float dx;
        int expected;
    } cases[] = {{45, 7}, {200, 10}, {-45, 0}, {9, 3}, {10, 4}};
    for (const auto& c : cases) {
        int value = 3;
        UI::SliderInteger::ReturnValue last;
        std::vector<int> during;
        drag({30, 30}, {30 + c.dx, 30}, 3, [&] {
            last = slider.draw(value, true, false);
            value = last.value;
            during.push_back(value);
        });
        EXPECT_EQ(value, c.expected) << "drag of " << c.dx;
        EXPECT_EQ(last.clickValue, 3);
        EXPECT_EQ(last.edited, c.expected != 3) << c.dx;
        EXPECT_FALSE(last.editing) << "released";
        for (int v : during) {
            EXPECT_GE(v, 0);
            EXPECT_LE(v, 10);
        }
    }
}

// Without bounds: 0.1 per pixel, 1 with Shift, 0.01 with Ctrl, truncated.
TEST_F(ToolkitSlider, UnboundedIntegerStepsByTheModifierSpeed) {
    UI::SliderInteger slider(&root, "Free", std::nullopt, std::nullopt, "{}");
    place(slider, 20, 20, 100, 20);
    ImGuiIO& io = ImGui::GetIO();
    const struct {
        bool shift;
        bool ctrl;
        int expected;
    } cases[] = {{false, false, 12}, {true, false, 35}, {false, true, 10}};
    for (const auto& c : cases) {
        io.KeyShift = c.shift;
        io.KeyCtrl = c.ctrl;
        int value = 10;
        bool editing = false;
        drag({30, 30}, {55, 30}, 2, [&] {
            const auto result = slider.draw(value, true, false);
            value = result.value;
            editing = editing || result.editing;
        });
        EXPECT_EQ(value, c.expected) << c.shift << c.ctrl;
        EXPECT_TRUE(editing);
    }
}

// A drag that comes back to where it began is no edit.
TEST_F(ToolkitSlider, ADragBackToTheClickValueIsNoEdit) {
    UI::SliderScalar slider(&root, "Mass", 0.0, 2.0, "{:.2f}");
    place(slider, 20, 20, 100, 20);
    double value = 1.0;
    bool edited = false;
    std::vector<double> values;
    const auto draw = [&] {
        const auto result = slider.draw(value, true, false);
        value = result.value;
        values.push_back(value);
        edited = edited || result.edited;
    };
    frame({{70, 30}}, draw);
    frame({{70, 30}, true}, draw);
    frame({{95, 30}, true}, draw);
    EXPECT_DOUBLE_EQ(value, 1.5);
    frame({{70, 30}, true}, draw);
    frame({{70, 30}}, draw);
    EXPECT_DOUBLE_EQ(value, 1.0);
    EXPECT_FALSE(edited);
    EXPECT_FALSE(slider.isDeactivatedAfterEdit());
}

// Not editable, or Alt held: grey, and the drag changes nothing.
TEST_F(ToolkitSlider, AltHeldMakesItInert) {
    UI::SliderScalar slider(&root, "Mass", 0.0, 2.0, "{:.2f}");
    place(slider, 20, 20, 200, 30);
    ImGui::GetIO().KeyAlt = true;
    double value = 1.0;
    bool reported = false;
    const auto draw = [&] {
        const auto result = slider.draw(value, true, false);
        value = result.value;
        reported = reported || result.edited || result.editing;
    };
    drag({60, 25}, {160, 25}, 2, draw);
    EXPECT_DOUBLE_EQ(value, 1.0);
    EXPECT_FALSE(reported);
    const Pixels pixels = picture(draw);
    savePng("slider_inert", pixels);
    EXPECT_EQ(at(pixels, 40, 22), rgb(0xff323232)) << "bar";
    EXPECT_EQ(at(pixels, 190, 22), rgb(0xff222222)) << "background";
}

// The frame of a bounded slider at rest: the bar up to the value's share of
// the width, the background beyond it, the animated marker along the left
// edge, the border around.
TEST_F(ToolkitSlider, BarBackgroundAndMarkerPixels) {
    UI::SliderInteger slider(&root, "Count", 0, 10, "{}");
    place(slider, 20, 20, 200, 30);
    const Pixels pixels = picture([&] { slider.draw(4, true, true); });
    savePng("slider_integer", pixels);
    EXPECT_EQ(at(pixels, 60, 22), rgb(0xff12233a)) << "bar";
    EXPECT_EQ(at(pixels, 99, 22), rgb(0xff12233a)) << "bar end";
    EXPECT_EQ(at(pixels, 101, 22), rgb(0xff101010)) << "background";
    EXPECT_EQ(at(pixels, 210, 22), rgb(0xff101010));
    EXPECT_EQ(at(pixels, 21, 35), rgb(0xff0000ff)) << "animated marker";
    EXPECT_EQ(at(pixels, 120, 10), rgb(0)) << "outside";
    // Hovered: the lighter bar and the grip line at the value.
    const Pixels hovered = picture([&] { slider.draw(4, true, false); }, {{200, 45}});
    EXPECT_EQ(at(hovered, 60, 22), rgb(0xff1f3d63));
    EXPECT_EQ(at(hovered, 210, 22), rgb(0xff161616));
}

TEST_F(ToolkitSlider, ScalarThreeDragsOneAxis) {
    UI::SliderScalar3 slider(&root, "Offset", std::nullopt, std::nullopt, "{:.1f}");
    slider.setPositionType(YGPositionType::kAbsolute);
    slider.setPosition(10, YGEdge::kLeft);
    slider.setPosition(10, YGEdge::kTop);
    slider.setWidth(150);
    ASSERT_EQ(slider.getChildCount(), 3u);
    EXPECT_EQ(slider.axis(1).label, "Offset Y");
    Tumbra::Math::Vector3d value(1.0, 2.0, 3.0);
    UI::SliderScalar3::ReturnValue last;
    const auto draw = [&] {
        last = slider.draw(value, true);
        value = last.value;
    };
    frame({}, draw);
    const ImRect y = slider.axis(1).getRect();
    EXPECT_EQ(y.Min.y, slider.axis(0).getRect().Max.y) << "stacked";
    const ImVec2 start(y.GetCenter());
    drag(start, ImVec2(start.x + 30, start.y), 2, draw);
    EXPECT_DOUBLE_EQ(value.x, 1.0);
    EXPECT_NEAR(value.y, 5.0, 1e-6);
    EXPECT_DOUBLE_EQ(value.z, 3.0);
    EXPECT_TRUE(last.edited);
}

TEST_F(ToolkitSlider, EnumShowsTheNearestNameAndDragsAcrossNames) {
    UI::SliderEnum slider(&root, "Mode#inner", {0, 10, 20}, {"Off", "Low", "High"});
    place(slider, 20, 20, 200, 20);
    const struct {
        short in;
        short shown;
    } nearest[] = {{14, 10}, {15, 20}, {-5, 0}, {99, 20}, {10, 10}};
    for (const auto& c : nearest) {
        short value = 0;
        frame({}, [&] { value = slider.draw(c.in, true).value; });
        EXPECT_EQ(value, c.shown) << c.in;
    }
    // 200 pixels span two steps: 60 pixels right of "Off" round to "Low".
    short value = 0;
    UI::SliderEnum::ReturnValue last;
    drag({30, 30}, {90, 30}, 2, [&] {
        last = slider.draw(value, true);
        value = last.value;
    });
    EXPECT_EQ(value, 10);
    EXPECT_TRUE(last.edited);
    EXPECT_EQ(last.clickValue, 0);
}

TEST_F(ToolkitSlider, EnumWithoutNamesThrows) {
    UI::SliderEnum slider(&root, "Empty", {}, {});
    place(slider, 20, 20, 100, 20);
    bool threw = false;
    frame({}, [&] {
        try {
            slider.draw(0, true);
        } catch (const std::out_of_range&) {
            threw = true;
        }
    });
    EXPECT_TRUE(threw);
}

TEST_F(ToolkitSlider, BooleanReportsTheEndOfAPress) {
    UI::SliderBoolean slider(&root, "Enabled");
    place(slider, 20, 20, 100, 20);
    bool value = false;
    std::vector<bool> reports;
    drag({30, 30}, {30, 30}, 1, [&] {
        const bool ended = slider.draw(value, true);
        reports.push_back(ended);
        if (ended) value = !value;
    });
    EXPECT_EQ(reports, (std::vector<bool>{false, false, false, true}));
    EXPECT_TRUE(value);
}

// The check button toggles on a left click, and checked without a tint it
// fills with its own blue.
TEST_F(ToolkitSlider, CheckButtonTogglesAndFillsWhenChecked) {
    UI::CheckButton button(&root, 0, 40, UI::CheckButton::kNoTint);
    button.setPositionType(YGPositionType::kAbsolute);
    button.setPosition(100, YGEdge::kLeft);
    button.setPosition(100, YGEdge::kTop);
    bool checked = false;
    const auto draw = [&] {
        if (button.draw(checked)) checked = !checked;
    };
    frame({{120, 120}}, draw);
    frame({{120, 120}, true}, draw);
    EXPECT_TRUE(checked);
    frame({{120, 120}}, draw);
    EXPECT_TRUE(checked) << "the release is no click";
    frame({{120, 120}, true}, draw);
    EXPECT_FALSE(checked);

    const Pixels on = picture([&] { button.draw(true); });
    savePng("check_button", on);
    EXPECT_EQ(at(on, 104, 104), rgb(0xff3377bb)) << "checked fill";
    EXPECT_EQ(at(on, 100, 100), rgb(0xff111111)) << "border";
    const Pixels off = picture([&] { button.draw(false); });
    EXPECT_EQ(at(off, 104, 104), rgb(0xff222222)) << "background only";
}

// The label widens the button: its height + the text width + px(4).
TEST_F(ToolkitSlider, CheckButtonLabelWidensIt) {
    UI::CheckButton button(&root, 0, 20, 0xff00ff00);
    frame({}, [&] {
        button.setLabel("Shadows");
        EXPECT_FLOAT_EQ(button.getWidth(), 20 + ImGui::CalcTextSize("Shadows").x + 4);
    });
}

// Zero-size (hidden) sliders and a zero-size button place no item and draw
// nothing.
TEST_F(ToolkitSlider, ZeroSizeWidgetsDrawNothing) {
    UI::SliderInteger integer(&root, "A", 0, 1, "{}");
    UI::SliderEnum choice(&root, "B", {0, 1}, {"x", "y"});
    UI::SliderBoolean flag(&root, "C");
    UI::CheckButton check(&root, 0, 0, UI::CheckButton::kNoTint);
    // Hidden: their padding would keep them from a zero width.
    integer.hide();
    choice.hide();
    flag.hide();
    frame({{12, 15}, true}, [&] {
        ImDrawList* list = ImGui::GetWindowDrawList();
        const int before = list->VtxBuffer.Size;
        EXPECT_EQ(integer.draw(1, true, true).value, 1);
        EXPECT_EQ(list->VtxBuffer.Size, before);
        EXPECT_EQ(choice.draw(1, true).value, 1);
        EXPECT_EQ(list->VtxBuffer.Size, before);
        EXPECT_FALSE(flag.draw(true, true));
        EXPECT_EQ(list->VtxBuffer.Size, before);
        EXPECT_FALSE(check.draw(true));
        EXPECT_EQ(list->VtxBuffer.Size, before);
    });
}

}  // namespace

namespace {

// A double-click on the shown value types a new one: Enter takes it
// through single precision and reports the edit once.
TEST_F(ToolkitSlider, ADoubleClickTypesAValue) {
    UI::SliderScalar slider(&root, "Mass", std::nullopt, std::nullopt, "{:.2f}");
    place(slider, 20, 20, 200, 20);
    double value = 1.0;
    UI::SliderScalar::ReturnValue last;
    int edits = 0;
    const auto draw = [&] {
        last = slider.draw(value, true, false);
        value = last.value;
        edits += last.edited ? 1 : 0;
    };
    const ImVec2 text(212, 30);
    frame({text}, draw);
    frame({text, true}, draw);
    frame({text}, draw);
    frame({text, true}, draw);
    EXPECT_TRUE(slider.isActivated()) << "typing began";
    frame({text}, draw);
    EXPECT_FALSE(last.editing) << "typing is no drag";
    for (const char c : std::string("0.1")) ImGui::GetIO().AddInputCharacter(c);
    frame({text}, draw);
    EXPECT_DOUBLE_EQ(value, 1.0) << "not before Enter";
    ImGui::GetIO().KeysDown[kEnterKey] = true;
    frame({text}, draw);
    ImGui::GetIO().KeysDown[kEnterKey] = false;
    EXPECT_EQ(value, double(0.1f));
    EXPECT_TRUE(last.edited);
    EXPECT_EQ(last.clickValue, 1.0);
    frame({text}, draw);
    frame({text}, draw);
    EXPECT_EQ(value, double(0.1f));
    EXPECT_EQ(edits, 1);
}

}  // namespace
