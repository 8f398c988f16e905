#include <gtest/gtest.h>

#include <vector>

#include "core/buffers/buffer_component.h"
#include "core/context/application_state.h"
#include "core/context/manipulator_state.h"
#include "core/context/registry.h"
#include "render/util2d/textures.h"
#include "scene/selection/selection_set.h"
#include "widget_frame.h"
#include "widgets/toolkit/buffer.h"
#include "widgets/toolkit/note.h"
#include "widgets/toolkit/outliner_item.h"

namespace {

using ToolkitScene = WidgetFrame;

/// The number of indices drawn with the texture in the current window.
unsigned int drawnWith(std::uint32_t texture) {
    unsigned int n = 0;
    for (const ImDrawCmd& command : ImGui::GetWindowDrawList()->CmdBuffer)
        if (command.TextureId == reinterpret_cast<ImTextureID>(std::uintptr_t(texture)))
            n += command.ElemCount;
    return n;
}

// Indent, arrow, icon, name and toggle left to right, px(3) apart, the
// name taking what is left.
TEST_F(ToolkitScene, OutlinerRowLaysOutWithItsGap) {
    UI::OutlinerItem row(&root, 2);
    frame({}, [&] { row.draw(marker, false); });
    EXPECT_EQ(row.getSize().y, 25.0f);
    const float right = float(kWidth);
    const struct {
        Yoga::Node* node;
        float left;
        float width;
    } expected[] = {
        {&row.indent(), 0, 30},
        {&row.expandToggle(), 33, 15},
        {&row.icon(), 51, 20},
        {&row.nameArea(), 74, right - 74 - 3 - 20},
        {&row.visibilityToggle(), right - 20, 20},
    };
    for (const auto& e : expected) {
        EXPECT_EQ(e.node->getTopLeft().x, e.left);
        EXPECT_EQ(e.node->getSize().x, e.width);
    }
    EXPECT_NEAR(row.expandToggle().getTopLeft().y, 2.5f, 0.5f) << "centred in the row";
    EXPECT_EQ(row.nameText().getSize().y, ImGui::GetFontSize());
}

// Not hovered and unselected: no background; hovered: the base colour
// brightened by 1.2; lead: darkened to 0.8.
TEST_F(ToolkitScene, OutlinerRowBackgrounds) {
    UI::OutlinerItem row(&root, 0);
    const auto draw = [&] { row.draw(marker, false); };
    frame({}, draw);
    const Pixels plain = picture(draw);
    savePng("outliner_plain", plain);
    EXPECT_EQ(at(plain, 200, 2), rgb(0));
    const Pixels hovered = picture(draw, {{200, 12}});
    savePng("outliner_hovered", hovered);
    EXPECT_EQ(at(hovered, 200, 2),
              rgb(TmColor(0.2706f, 0.4627f, 0.5882f)._multHelper(1.2f).toHex()));
    ASSERT_EQ(Tumbra::Scene::select(marker, false), TmStatus::kSuccess);
    const Pixels lead = picture(draw);
    EXPECT_EQ(at(lead, 200, 2), rgb(TmColor(0.2706f, 0.4627f, 0.5882f)._multHelper(0.8f).toHex()));
    EXPECT_GT(at(hovered, 200, 2)[2], at(lead, 200, 2)[2]);
}

// A marker with a child shows an arrow besides its icon; a solver never.
TEST_F(ToolkitScene, OutlinerArrowOnlyForEntitiesWithChildren) {
    const Tumbra::ecs::entity child = make(TmArchetype::kMarker, "knee");
    parent(child, marker);
    parent(make(TmArchetype::kMarker, "solverChild"), solver);
    const std::uint32_t atlas = TmGlobals->get<Tumbra::Util2D::Textures>().Icon1x.handle;
    UI::OutlinerItem row(&root, 0);
    unsigned int withChild = 0;
    unsigned int ofSolver = 0;
    unsigned int leaf = 0;
    frame({}, [&] { row.draw(marker, true); });
    frame({}, [&] {
        row.draw(marker, true);
        withChild = drawnWith(atlas);
    });
    frame({}, [&] {
        row.draw(solver, false);
        ofSolver = drawnWith(atlas);
    });
    frame({}, [&] {
        row.draw(child, false);
        leaf = drawnWith(atlas);
    });
    EXPECT_EQ(withChild, 12u) << "arrow and icon";
    EXPECT_EQ(ofSolver, 6u) << "icon only";
    EXPECT_EQ(leaf, 6u);
}

TEST_F(ToolkitScene, OutlinerRowReportsClicksByArea) {
    UI::OutlinerItem row(&root, 1);
    UI::OutlinerItem::ReturnValue result;
    const auto draw = [&] { result = row.draw(marker, false); };
    frame({}, draw);
    const auto clickAt = [&](Yoga::Node& node, bool middle) {
        const ImVec2 at = node.getRect().GetCenter();
        frame({at}, draw);
        frame({at, !middle, middle}, draw);
        const auto pressed = result;
        frame({{-50, -50}}, draw);
        frame({{-50, -50}}, draw);
        return pressed;
    };
    const auto name = clickAt(row.nameArea(), false);
    EXPECT_TRUE(name.select && name.hovered);
    EXPECT_FALSE(name.toggleLevel || name.toggleVisibility || name.dragged);
    const auto arrow = clickAt(row.expandToggle(), false);
    EXPECT_TRUE(arrow.toggleLevel);
    EXPECT_FALSE(arrow.select || arrow.toggleVisibility);
    const auto eye = clickAt(row.visibilityToggle(), false);
    EXPECT_TRUE(eye.toggleVisibility);
    EXPECT_FALSE(eye.select || eye.toggleLevel);
    const auto middle = clickAt(row.nameArea(), true);
    EXPECT_TRUE(middle.dragged);
    EXPECT_FALSE(middle.select);
}

/// A solver's simulation buffer of n samples, all kActive.
Tumbra::TmSimulationBufferComponent& simulation(Tumbra::ecs::entity solver, std::size_t n) {
    auto& buffer = TmRegistry.get<Tumbra::TmSimulationBufferComponent>(solver);
    buffer.samples.resize(n);
    for (auto& sample : buffer.samples) sample.state = TmSampleState::kActive;
    return buffer;
}

// 100 samples on a 200-pixel strip: lines two pixels apart, three thick,
// coloured by state, a gap where samples were never written, and the
// marker at the current index.
TEST_F(ToolkitScene, BufferStripColoursSamplesByState) {
    UI::Buffer strip(&root);
    strip.setWidth(210);
    auto& buffer = simulation(solver, 100);
    for (std::size_t i = 40; i < 60; ++i) buffer.samples[i].state = TmSampleState::kInitialised;
    for (std::size_t i = 60; i < 70; ++i) buffer.samples[i].state = TmSampleState::kCopied;
    buffer.currentIndex = 80;
    const Pixels pixels = picture([&] { strip.draw(1, solver); });
    savePng("buffer_strip", pixels);
    const ImRect r = strip.strip().getRect();
    ASSERT_EQ(r.Min.x, 5.0f);
    ASSERT_EQ(r.GetWidth(), 200.0f);
    const int y = int(r.Min.y) + 4;
    const int left = int(r.Min.x);
    EXPECT_EQ(at(pixels, left + 20, y), rgb(0xffad8329)) << "active, simulation blue";
    EXPECT_EQ(at(pixels, left + 21, y), rgb(0xffad8329)) << "lines three thick meet";
    EXPECT_EQ(at(pixels, left + 100, y), rgb(0xff111111)) << "never written: the background";
    EXPECT_EQ(at(pixels, left + 125, y), rgb(0xff119900)) << "copied";
    EXPECT_EQ(at(pixels, left + 160, y), rgb(0xffcccccc)) << "marker at index 80";
    EXPECT_EQ(at(pixels, 2, 2), rgb(0xff111111)) << "the node's fill";
    EXPECT_EQ(at(pixels, left + 100, int(r.GetCenter().y)), rgb(0xffcccccc)) << "guide line";
}

TEST_F(ToolkitScene, BufferWithoutSamplesOrSolver) {
    UI::Buffer strip(&root);
    strip.setWidth(210);
    simulation(solver, 0);
    const Pixels empty = picture([&] { strip.draw(1, solver); });
    const ImRect r = strip.strip().getRect();
    EXPECT_EQ(at(empty, int(r.Min.x) + 100, int(r.Min.y) + 4), rgb(0xff111111));
    EXPECT_EQ(at(empty, int(r.Min.x) + 100, int(r.GetCenter().y)), rgb(0xffcccccc));
    const Tumbra::ecs::entity gone = make(TmArchetype::kSolver, "gone");
    TmRegistry.destroy(gone);
    frame({}, [&] {
        ImDrawList* list = ImGui::GetWindowDrawList();
        const int before = list->VtxBuffer.Size;
        strip.draw(1, gone);
        EXPECT_EQ(list->VtxBuffer.Size, before);
    });
}

class ToolkitNote : public ToolkitScene {
protected:
    void SetUp() override {
        ToolkitScene::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        note = make(TmArchetype::kNote, "note");
        auto& properties = TmRegistry.get<TmPropertyBlock>(note);
        properties.setInteger("start", 2);
        properties.setInteger("end", 12);
        properties.setColor("color", TmColor(1.0f, 0.5f, 0.0f, 1.0f));
        TmGlobals->get<TmApplicationStateComponent>().minFrame = 10;
    }

    UI::Note::PressState draw(int row) {
        return UI::Note::draw(note, grid, row, ImVec2(0, 0), ImVec2(5, 20));
    }

    TmRect2D grid{{0.0f, 0.0f}, {400.0f, 200.0f}};
    Tumbra::ecs::entity note{};
};

// Frames 2 to 12 shifted by the playback start 10, row 1 at 5 pixels a
// frame and 20 a row: x 60 to 110, y 20 to 40, its lower fifth darker.
TEST_F(ToolkitNote, DrawsItsBoxOnTheGrid) {
    const Pixels pixels = picture([&] { draw(1); });
    savePng("note", pixels);
    const auto fill = rgb(TmColor(1.0f, 0.5f, 0.0f, 1.0f).toHex());
    const auto band = rgb(TmColor(1.0f, 0.5f, 0.0f, 1.0f)._multHelper(0.8f).toHex());
    EXPECT_EQ(at(pixels, 85, 28), fill);
    EXPECT_EQ(at(pixels, 85, 38), band);
    EXPECT_EQ(at(pixels, 57, 28), rgb(0)) << "left of the start";
    EXPECT_EQ(at(pixels, 113, 28), rgb(0)) << "right of the end";
    // Hovered: brighter; selected: the green border px(2).
    ASSERT_EQ(Tumbra::Scene::select(note, false), TmStatus::kSuccess);
    const Pixels hovered = picture([&] { EXPECT_TRUE(draw(1).isHovered); }, {{85, 28}});
    EXPECT_EQ(at(hovered, 85, 28), rgb(TmColor(1.0f, 0.5f, 0.0f)._multHelper(1.2f).toHex()));
    EXPECT_EQ(at(hovered, 60, 30), rgb(0xff5dff0e));
}

TEST_F(ToolkitNote, ARowAboveTheGridIsABarAtItsTop) {
    const Pixels pixels = picture([&] { draw(-3); });
    const auto fill = rgb(TmColor(1.0f, 0.5f, 0.0f, 1.0f).toHex());
    EXPECT_EQ(at(pixels, 85, 2), fill);
    EXPECT_EQ(at(pixels, 85, 6), rgb(0)) << "px(4) high";
    const Pixels below = picture([&] { draw(30); });
    EXPECT_EQ(at(below, 85, 197), fill) << "no darker band on a bar";
    EXPECT_EQ(at(below, 85, 194), rgb(0));
}

TEST_F(ToolkitNote, LiveModeDrawsTheOwnFrames) {
    auto& manipulator = TmGlobals->get<TmManipulator>();
    manipulator.active = true;
    manipulator.mode = TmMode::kLiveMode;
    const Pixels pixels = picture([&] { draw(1); });
    const auto fill = rgb(TmColor(1.0f, 0.5f, 0.0f, 1.0f).toHex());
    EXPECT_EQ(at(pixels, 35, 28), fill) << "frames 2 to 12: x 10 to 60";
    EXPECT_EQ(at(pixels, 85, 28), rgb(0));
}

TEST_F(ToolkitNote, PressesActivateAndDeactivate) {
    std::vector<UI::Note::PressState> states;
    drag({85, 28}, {85, 28}, 1, [&] { states.push_back(draw(1)); });
    ASSERT_EQ(states.size(), 4u);
    EXPECT_TRUE(states[1].isActivated);
    EXPECT_FALSE(states[2].isActivated || states[2].isDeactivated);
    EXPECT_TRUE(states[3].isDeactivated);
}

}  // namespace
