#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "widget_frame.h"
#include "widgets/toolkit/mouse_area.h"
#include "widgets/toolkit/widget.h"

namespace {

/// A widget that writes down every callback it gets, frame by frame.
class Recorder : public UI::TmWidget {
public:
    using TmWidget::TmWidget;

    void onClicked(int button) override { note("clicked" + std::to_string(button)); }
    void onDoubleClicked(int button) override { note("double" + std::to_string(button)); }
    void onEntered() override { note("entered"); }
    void onExited() override { note("exited"); }
    void onHovered() override { note("hovered"); }
    void onActivated() override { note("activated"); }
    void onDeactivated() override { note("deactivated"); }
    void onResized(ImVec2) override { note("resized"); }
    void onMoved(ImVec2) override { note("moved"); }
    void onGeometryChanged(ImRect) override { note("geometry"); }

    /// The callbacks of the last draw.
    std::vector<std::string> frame;
    void draw() override {
        frame.clear();
        TmWidget::draw();
        frames.push_back(frame);
    }
    std::vector<std::vector<std::string>> frames;

private:
    void note(const std::string& what) { frame.push_back(what); }
};

using Strings = std::vector<std::string>;

class ToolkitWidget : public WidgetFrame {
protected:
    void SetUp() override {
        WidgetFrame::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        widget.setPositionType(YGPositionType::kAbsolute);
        widget.setPosition(40, YGEdge::kLeft);
        widget.setPosition(30, YGEdge::kTop);
        widget.setWidth(100);
        widget.setHeight(20);
    }

    void draw() { widget.draw(); }

    Recorder widget{&root};
};

// Away, in, press, drag out of the widget and back, release: the hooks in
// the base draw's order, frame by frame.
TEST_F(ToolkitWidget, HooksRunInOrderOverPressDragRelease) {
    const auto draw = [&] { this->draw(); };
    frame({{10, 10}}, draw);
    frame({{50, 40}}, draw);
    frame({{50, 40}, true}, draw);
    frame({{80, 40}, true}, draw);
    frame({{200, 40}, true}, draw);
    frame({{90, 40}, true}, draw);
    frame({{90, 40}, false}, draw);
    frame({{10, 10}}, draw);
    const std::vector<Strings> expected = {
        {"resized", "moved", "geometry"},
        {"entered", "hovered"},
        {"hovered", "activated", "clicked0"},
        {"hovered"},
        {"exited"},
        {"entered", "hovered"},
        {"hovered", "deactivated"},
        {"exited"},
    };
    ASSERT_EQ(widget.frames.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(widget.frames[i], expected[i]) << "frame " << i;
}

TEST_F(ToolkitWidget, RightAndMiddleClicksAndDoubleClicks) {
    const auto draw = [&] { this->draw(); };
    frame({{50, 40}}, draw);
    frame({{50, 40}, false, true}, draw);
    EXPECT_EQ(widget.frame, (Strings{"hovered", "activated", "clicked2"}));
    EXPECT_TRUE(widget.isClicked(2));
    EXPECT_FALSE(widget.isClicked(0));
    frame({{50, 40}}, draw);
    frame({{50, 40}, true}, draw);
    frame({{50, 40}}, draw);
    frame({{50, 40}, true}, draw);
    EXPECT_EQ(widget.frame, (Strings{"hovered", "activated", "clicked0", "double0"}));
    EXPECT_TRUE(widget.isDoubleClicked(0));
}

// The second click of a double-click just outside the widget: none.
TEST_F(ToolkitWidget, NoDoubleClickOnceThePointerLeft) {
    const auto draw = [&] { this->draw(); };
    frame({{138, 40}}, draw);
    frame({{138, 40}, true}, draw);
    frame({{138, 40}}, draw);
    frame({{142, 40}, true}, draw);
    EXPECT_TRUE(ImGui::IsMouseDoubleClicked(0)) << "Dear ImGui saw one";
    EXPECT_FALSE(widget.isDoubleClicked(0));
    EXPECT_EQ(widget.frame, (Strings{"exited"}));
}

TEST_F(ToolkitWidget, AOnePixelMoveIsNoResize) {
    const auto draw = [&] { this->draw(); };
    frame({}, draw);
    widget.setPosition(41, YGEdge::kLeft);
    frame({}, draw);
    EXPECT_EQ(widget.frame, (Strings{"moved", "geometry"}));
    widget.setWidth(90);
    frame({}, draw);
    EXPECT_EQ(widget.frame, (Strings{"resized", "geometry"}));
    frame({}, draw);
    EXPECT_TRUE(widget.frame.empty());
}

// An empty rectangle places no item and raises nothing; the state it had
// is cleared, and the next real draw sees its geometry as new.
TEST_F(ToolkitWidget, AZeroHeightWidgetPlacesNothing) {
    const auto draw = [&] { this->draw(); };
    frame({{50, 40}}, draw);
    frame({{50, 40}, true}, draw);
    ASSERT_TRUE(widget.isActive());
    widget.setHeight(0);
    ImGuiID last = 0;
    ImGuiID own = 0;
    frame({{50, 40}, true}, [&] {
        widget.draw();
        last = ImGui::GetItemID();
        own = ImGui::GetID(widget.getUniqueName().c_str());
    });
    EXPECT_TRUE(widget.frame.empty());
    EXPECT_NE(last, own);
    EXPECT_FALSE(widget.isHovered());
    EXPECT_FALSE(widget.isActive());
    EXPECT_FALSE(widget.isRectHovered());
    widget.setHeight(20);
    frame({{50, 40}}, draw);
    EXPECT_EQ(widget.frame.front(), "resized");
}

TEST_F(ToolkitWidget, MarkEditedHoldsUntilTheNextDraw) {
    const auto draw = [&] { this->draw(); };
    frame({}, [&] {
        widget.draw();
        widget.markEdited();
        EXPECT_TRUE(widget.isDeactivatedAfterEdit());
    });
    frame({}, draw);
    EXPECT_FALSE(widget.isDeactivatedAfterEdit());
}

TEST_F(ToolkitWidget, HideAndShowClearTheState) {
    const auto draw = [&] { this->draw(); };
    frame({{50, 40}}, draw);
    ASSERT_TRUE(widget.isHovered());
    widget.hide();
    EXPECT_FALSE(widget.isHovered());
    EXPECT_FALSE(widget.isVisible());
    frame({{50, 40}}, draw);
    EXPECT_TRUE(widget.frame.empty()) << "a hidden node has no size";
    widget.show();
    EXPECT_TRUE(widget.isVisible());
}

// A mouse area over a node: the queries of its own button; over an empty
// node it places nothing and answers false, whatever came before.
TEST_F(ToolkitWidget, MouseAreaQueriesItsOwnButton) {
    Yoga::Node empty(&root);
    empty.setWidth(0);
    empty.setHeight(10);
    bool overWidget = false;
    bool overEmpty = true;
    bool clicked = false;
    const auto draw = [&] {
        UI::MouseArea area(&widget);
        overWidget = area.isHovered();
        clicked = area.isClicked(0);
        EXPECT_EQ(area.topLeft.x, 40.0f);
        EXPECT_EQ(area.size.x, 100.0f);
        UI::MouseArea nothing(&empty);
        overEmpty = nothing.isHovered() || nothing.isClicked(0) || nothing.isActive();
        EXPECT_EQ(nothing.size.x, 0.0f);
    };
    frame({{50, 40}}, draw);
    EXPECT_TRUE(overWidget);
    EXPECT_FALSE(overEmpty);
    frame({{50, 40}, true}, draw);
    EXPECT_TRUE(clicked);
    EXPECT_FALSE(overEmpty);
}

}  // namespace
