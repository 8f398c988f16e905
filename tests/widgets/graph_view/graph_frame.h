#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "../toolkit/widget_frame.h"
#include "character.h"
#include "core/context/registry.h"
#include "core/context/selection_state.h"
#include "scene/graph/dependency_graph.h"
#include "scene/graph/scene_graph.h"
#include "widgets/graph_view/graph_canvas.h"

/// The widget frames with the right button and Alt scripted too, the sample
/// host's character in the scene, and a canvas node filling the display.
class GraphFrame : public WidgetFrame {
protected:
    using Input = ScriptedInput;

    void SetUp() override {
        WidgetFrame::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        canvasNode.setFlexGrow(1.0f);
        character = Sample::buildCharacter();
        ASSERT_FALSE(character.markers.empty());
        flushGraphs();
    }

    /// A press of `button` (1 right, 2 middle) over `at`, with Alt dragged to
    /// `to` in `steps` moves, then released there.
    void altDrag(int button, ImVec2 at, ImVec2 to, int steps, const std::function<void()>& draw) {
        const auto held = [button](ImVec2 p, bool down) {
            Input in{p};
            in.alt = true;
            (button == 1 ? in.right : in.middle) = down;
            return in;
        };
        inputFrame(held(at, true), draw);
        for (int i = 1; i <= steps; ++i) {
            const float t = float(i) / float(steps);
            inputFrame(held({at.x + (to.x - at.x) * t, at.y + (to.y - at.y) * t}, true), draw);
        }
        inputFrame(held(to, false), draw);
    }

    /// The graphs' once-a-frame notifications, as the library's frame sends them.
    static void flushGraphs() {
        TmGlobals->get<TmDependencyGraph>().pollEvents();
        TmGlobals->get<TmSceneGraph>().pollEvents();
    }

    static const std::vector<Tumbra::ecs::entity>& selected() {
        return TmGlobals->get<TmSelection>().selected;
    }

    /// Frames the whole layout as a user does: Enter during a right press.
    void frameAll(ImVec2 over, const std::function<void()>& draw) {
        Input press{over};
        press.right = true;
        inputFrame(press, draw);
        press.enter = true;
        inputFrame(press, draw);
        inputFrame({over}, draw);
    }

    /// Pans so that a layout point is at a screen point.
    static void bring(UI::GraphCanvas& canvas, Tumbra::drag::vec2 point, ImVec2 to) {
        canvas.setPan({to.x - point.x * canvas.state.zoom, to.y - point.y * canvas.state.zoom});
    }

    /// The layout node of an entity's first laid-out graph node.
    static const Tumbra::drag::node* nodeOf(const UI::GraphCanvas& canvas,
                                            Tumbra::ecs::entity entity) {
        for (const Tumbra::drag::node& node : canvas.state.layout->nodes())
            if (canvas.getPayload(node.u).entity == entity) return &node;
        return nullptr;
    }

    /// The screen rectangle of a layout node's box at the canvas's zoom.
    static ImRect screenBox(const UI::GraphCanvas& canvas, const Tumbra::drag::node& node) {
        const ImVec2 c = canvas.toScreen(node.pos);
        const float r = node.size * canvas.state.zoom;
        return {{c.x - r, c.y - r}, {c.x + r, c.y + r}};
    }

    Yoga::Node canvasNode{&root};
    Sample::Character character;
};
