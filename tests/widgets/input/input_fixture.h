#pragma once

#include <gtest/gtest.h>

#include <imgui.h>

#include <vector>

#include "core/context/library_context.h"
#include "core/context/registry.h"
#include "core/events/events.h"
#include "core/events/window_event.h"
#include "interface/headless_imgui.h"
#include "scene/entities/scene_fixture.h"
#include "widgets/input/devices.h"
#include "widgets/input/input_system.h"

/// Every window event published, with whether kHandlingEvent was set while
/// it was handled.
struct WindowEventRecorder {
    void onEvent(TmWindowEvent& event) {
        events.push_back(event);
        handling.push_back(any(TmGlobals->get<TmContext>().state & TmContextState::kHandlingEvent));
    }
    std::vector<TmWindowEvent> events;
    std::vector<bool> handling;
};

/// The library up to its default entities with the input devices and the
/// Dear ImGui context that start-up makes, and a recorder of window events.
class InputFixture : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        ASSERT_EQ(Tumbra::InputSystem::init(), 0);
        ImGui::CreateContext();
        TmOn<TmWindowEvent>().connect<&WindowEventRecorder::onEvent>(recorder);
    }

    void TearDown() override {
        TmOn<TmWindowEvent>().disconnect<&WindowEventRecorder::onEvent>(recorder);
        ImGui::DestroyContext();
        EXPECT_EQ(Tumbra::InputSystem::destroy(), 0);
        SceneFixture::TearDown();
    }

    /// The interface as start-up sets it up headless, and kExecutingScript.
    static void runHeadless() {
        prepareHeadlessIo(1920.0f, 1080.0f);
        TmGlobals->get<TmContext>().state |= TmContextState::kExecutingScript;
    }

    static Tumbra::MouseInput::Device& mouse() {
        return TmGlobals->get<Tumbra::MouseInput::Device>();
    }
    static Tumbra::KeyboardInput::Device& keyboard() {
        return TmGlobals->get<Tumbra::KeyboardInput::Device>();
    }

    std::vector<TmWindowEvent>& events() { return recorder.events; }

    WindowEventRecorder recorder;
};
