#include <gtest/gtest.h>

#include <imgui.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "core/api/commands.h"
#include "core/api/context.h"
#include "core/api/host.h"
#include "core/api/lifecycle.h"
#include "core/context/application_state.h"
#include "core/context/registry.h"
#include "core/events/application_events.h"
#include "core/events/events.h"
#include "core/host/default_host_interface.h"
#include "core/logging/logging_capture.h"
#include "core/main/main.h"
#include "core/util/environment_variables.h"
#include "scene/entities/current_scene.h"
#include "scene/frames/frames.h"

// The library starts once per process, and every test case runs in a process
// of its own.

namespace {

/// A host that counts its flushes.
class CountingHost : public Tumbra::Host::Interface {
public:
    TmStatus flush() override {
        ++flushes;
        return TmStatus::kSuccess;
    }
    int flushes = 0;
};

int tick() {
    return TmGlobals->get<TmApplicationStateComponent>().tick;
}

}  // namespace

TEST(TumbraMain, InitWithoutHostInstallsTheDefaultAndLeavesTheStateIdle) {
    ASSERT_EQ(TmInit(nullptr, TmContextState::kIdle), TmStatus::kSuccess);
    EXPECT_EQ(TmGetContextState(), TmContextState::kIdle);
    EXPECT_NE(dynamic_cast<Tumbra::Host::DefaultHostInterface*>(TmGetHostInterface()), nullptr);
    EXPECT_EQ(TmGetEvaluatorHint(), TmEvaluatorHint::kTumbra);
    EXPECT_EQ(TmGetEvaluationMode(), 1);
    EXPECT_NE(ImGui::GetCurrentContext(), nullptr);
    EXPECT_FALSE(ImGui::GetIO().Fonts->IsBuilt());
    EXPECT_NE(Tumbra::ecs::to_integral(TmRegistry.create()), 0u);
}

TEST(TumbraMain, InitExecutingScriptRunsTheInterfaceHeadless) {
    CountingHost host;
    ASSERT_EQ(TmInit(&host, TmContextState::kExecutingScript), TmStatus::kSuccess);
    EXPECT_EQ(TmGetContextState(), TmContextState::kExecutingScript);
    EXPECT_EQ(TmGetHostInterface(), &host);
    const ImGuiIO& io = ImGui::GetIO();
    EXPECT_EQ(io.DisplaySize.x, 1920.0f);
    EXPECT_EQ(io.DisplaySize.y, 1080.0f);
    EXPECT_EQ(io.DeltaTime, 0.016666668f);
    EXPECT_TRUE(io.Fonts->IsBuilt());
}

TEST(TumbraMain, InitWithAnotherStateSetsItWithoutHeadlessSetUp) {
    CountingHost host;
    ASSERT_EQ(TmInit(&host, TmContextState::kRendering), TmStatus::kSuccess);
    EXPECT_EQ(TmGetContextState(), TmContextState::kRendering);
    EXPECT_FALSE(ImGui::GetIO().Fonts->IsBuilt());
}

TEST(TumbraMain, StartsOncePerProcess) {
    EXPECT_FALSE(Tumbra::Main::isInitialised());
    EXPECT_EQ(TmMainNextFrame(), TmStatus::kUninitialised);
    EXPECT_EQ(TmDestroy(), TmStatus::kUninitialised);
    EXPECT_EQ(TmPreInitPythonArgv({"tumbra", "-v"}), TmStatus::kSuccess);
    ASSERT_EQ(TmInit(nullptr, TmContextState::kIdle), TmStatus::kSuccess);
    EXPECT_EQ(TmInit(nullptr, TmContextState::kIdle), TmStatus::kFailure);
    EXPECT_EQ(TmPreInitPythonArgv({"again"}), TmStatus::kFailure);
    EXPECT_EQ(TmDestroy(), TmStatus::kSuccess);
    EXPECT_TRUE(Tumbra::Main::isInitialised());
    EXPECT_EQ(TmInit(nullptr, TmContextState::kIdle), TmStatus::kFailure);
    EXPECT_EQ(TmVersionString(), "2026.03.11");
}

TEST(TumbraMain, EachFrameRaisesTheTickAndFlushesTheHostOnce) {
    CountingHost host;
    ASSERT_EQ(TmInit(&host, TmContextState::kIdle), TmStatus::kSuccess);
    EXPECT_EQ(tick(), 0);
    EXPECT_EQ(TmMainNextFrame(), TmStatus::kSuccess);
    EXPECT_EQ(tick(), 1);
    EXPECT_EQ(host.flushes, 1);
    EXPECT_EQ(TmTick(), TmStatus::kSuccess);
    EXPECT_EQ(tick(), 2);
    EXPECT_EQ(host.flushes, 2);
}

class TumbraMainDestroy : public LoggingCapture {};

TEST_F(TumbraMainDestroy, LogsTheFarewellAndLeavesExitingSet) {
    ASSERT_EQ(TmInit(nullptr, TmContextState::kRendering), TmStatus::kSuccess);
    const Tumbra::ecs::entity entity = TmRegistry.create();
    EXPECT_EQ(TmDestroy(), TmStatus::kSuccess);
    EXPECT_EQ(records(), "[Tumbra] [warning] Tumbra: I'm being destroyed.. good bye then\n");
    EXPECT_EQ(TmGetContextState(), TmContextState::kRendering | TmContextState::kExiting);
    EXPECT_FALSE(TmRegistry.valid(entity));
    EXPECT_EQ(ImGui::GetCurrentContext(), nullptr);
}

TEST(TumbraEnvironment, IsCapturedOnceAtLoad) {
    const char* atLoad = std::getenv("TUMBRA_SHADER_PATH");
    EXPECT_EQ(Tumbra::Environment::gShaderPath.has_value(), atLoad != nullptr);
    if (atLoad) {
        EXPECT_EQ(*Tumbra::Environment::gShaderPath, atLoad);
    }
    ASSERT_EQ(setenv("TUMBRA_SHADER_PATH", "/changed/later", 1), 0);
    EXPECT_NE(Tumbra::Environment::gShaderPath, std::optional<std::string>("/changed/later"));
    EXPECT_EQ(Tumbra::Environment::gPythonPath.has_value(),
              std::getenv("TUMBRA_PYTHON_PATH") != nullptr);
}

// Queued commands reach their handlers once a frame, after the host's flush;
// with no handler the queue empties all the same, so it never grows.
TEST(TumbraMain, NextFrameDeliversQueuedCommandsAfterTheHostsFlush) {
    static CountingHost host;
    static std::vector<std::string> heard;
    ASSERT_EQ(TmInit(&host, TmContextState::kIdle), TmStatus::kSuccess);
    auto& dispatcher = TmGlobals->get<Tumbra::ecs::dispatcher>();

    for (int i = 0; i < 500; ++i)
        ASSERT_EQ(TmEnqueueCommand(std::string(1024, 'x')), TmStatus::kSuccess);
    EXPECT_EQ(dispatcher.size<TmExecuteCommandEvent>(), 500u);
    ASSERT_EQ(TmMainNextFrame(), TmStatus::kSuccess);
    EXPECT_EQ(dispatcher.size<TmExecuteCommandEvent>(), 0u);

    TmOn<TmExecuteCommandEvent>().connect<[](const TmExecuteCommandEvent& event) {
        heard.push_back(event.command + " after flush " + std::to_string(host.flushes));
    }>();
    ASSERT_EQ(TmEnqueueCommand("save"), TmStatus::kSuccess);
    EXPECT_TRUE(heard.empty());
    ASSERT_EQ(TmMainNextFrame(), TmStatus::kSuccess);
    EXPECT_EQ(heard, (std::vector<std::string>{"save after flush 2"}));
    ASSERT_EQ(TmMainNextFrame(), TmStatus::kSuccess);
    EXPECT_EQ(heard.size(), 1u);
}

TEST(TumbraMain, EachFrameAdvancesLiveModeOneFrameFirst) {
    ASSERT_EQ(TmInit(nullptr, TmContextState::kIdle), TmStatus::kSuccess);
    // Live Mode starts over: frame and index 0, target 5.
    ASSERT_EQ(TmSetMode(TmMode::kLiveMode), TmStatus::kSuccess);
    const Tumbra::ecs::entity scene = Tumbra::Scene::getCurrentScene();
    EXPECT_EQ(Tumbra::Scene::getSimulationFrameTarget(scene), 5);
    ASSERT_EQ(Tumbra::Scene::getSimulationFrame(scene), 0);
    EXPECT_EQ(TmMainNextFrame(), TmStatus::kSuccess);
    EXPECT_EQ(Tumbra::Scene::getCurrentIndex(scene), 1u);
    EXPECT_EQ(TmMainNextFrame(), TmStatus::kSuccess);
    EXPECT_EQ(Tumbra::Scene::getCurrentIndex(scene), 1u) << "frame 1 is not simulated yet";
}
