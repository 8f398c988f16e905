#pragma once

#include <gtest/gtest.h>

#include <imgui.h>
#include <imgui_internal.h>

#include <cmath>
#include <functional>

#include "core/api/interface.h"
#include "core/api/render.h"
#include "interface/renderer2d/interface_fixture.h"
#include "widgets/layout_node/layout_node.h"

/// The pointer and buttons of one scripted frame.
struct ScriptedMouse {
    ImVec2 position{-100.0f, -100.0f};
    bool left = false;
    bool middle = false;
};

/// One scripted frame with the right button and the modifiers too.
struct ScriptedInput {
    ImVec2 position{-100.0f, -100.0f};
    bool left = false;
    bool right = false;
    bool middle = false;
    bool alt = false;
    bool shift = false;
    bool enter = false;
};

/// The 2D renderer running on the headless context, a root layout node of
/// the display's size, and 2D frames with a scripted mouse: each frame sets
/// Dear ImGui's io (pointer, buttons, modifiers) before it begins, lays out
/// the root and runs the widgets' draws inside one full-display window
/// without background or padding, so that widgets draw at their layout
/// positions over the cleared framebuffer.
class WidgetFrame : public InterfaceFixture {
protected:
    using Mouse = ScriptedMouse;

    void SetUp() override {
        InterfaceFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_EQ(TmRenderInit(nullptr), TmStatus::kSuccess);
        root.setWidth(float(kWidth));
        root.setHeight(float(kHeight));
        ImGui::GetIO().KeyMap[ImGuiKey_Enter] = kEnterKey;
        // Dear ImGui finds the window under the pointer from the last frame's
        // windows: one frame makes the window before any widget draws.
        frame({}, [] {});
    }

    void TearDown() override {
        (void)TmRenderDestroy();
        InterfaceFixture::TearDown();
    }

    /// One frame: io from `mouse`, layout, then `draw` inside the window.
    void frame(const Mouse& mouse, const std::function<void()>& draw) {
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = mouse.position;
        io.MouseDown[0] = mouse.left;
        io.MouseDown[2] = mouse.middle;
        ASSERT_EQ(TmRenderBegin2D(), TmStatus::kSuccess);
        root.calculateLayout(NAN, NAN, YGDirection::kLTR);
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(ImVec2(float(kWidth), float(kHeight)));
        ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
        ImGui::Begin("Widgets", nullptr,
                     ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                         ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings);
        ImGui::PopStyleVar();
        draw();
        ImGui::End();
        ASSERT_EQ(TmRenderEnd2D(), TmStatus::kSuccess);
    }

    /// One frame like `frame`, with the right button, Alt, Shift and Enter
    /// from `in` as well.
    void inputFrame(const ScriptedInput& in, const std::function<void()>& draw) {
        ImGuiIO& io = ImGui::GetIO();
        io.MouseDown[1] = in.right;
        io.KeyAlt = in.alt;
        io.KeyShift = in.shift;
        io.KeysDown[kEnterKey] = in.enter;
        frame({in.position, in.left, in.middle}, draw);
    }

    /// Frames with the left button held from `from` to `to` in `steps`
    /// moves, then one released at `to`; `draw` runs in each.
    void drag(ImVec2 from, ImVec2 to, int steps, const std::function<void()>& draw) {
        frame({from, false}, draw);
        frame({from, true}, draw);
        for (int i = 1; i <= steps; ++i) {
            const float t = float(i) / float(steps);
            frame({{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}, true}, draw);
        }
        frame({to, false}, draw);
    }

    /// The cleared framebuffer after one more frame of `draw` with the
    /// pointer away.
    Pixels picture(const std::function<void()>& draw, Mouse mouse = {}) {
        clear(0, 0, 0);
        frame(mouse, draw);
        return readBack();
    }

    /// The RGB of a packed 0xAABBGGRR colour.
    static std::array<int, 3> rgb(unsigned int packed) {
        return {int(packed & 0xff), int(packed >> 8 & 0xff), int(packed >> 16 & 0xff)};
    }

    static constexpr int kEnterKey = 13;

    Yoga::Node root{nullptr};
};
