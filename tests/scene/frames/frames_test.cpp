#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/buffers/buffer_component.h"
#include "core/components/rest_component.h"
#include "core/components/solver_component.h"
#include "core/components/time_component.h"
#include "core/context/application_state.h"
#include "core/context/manipulator_state.h"
#include "core/context/registry.h"
#include "core/events/events.h"
#include "core/events/scene_events.h"
#include "core/host/host_interface.h"
#include "core/main/singletons.h"
#include "core/math/transform.h"
#include "core/options/option_cache.h"
#include "scene/archetype/base_components.h"
#include "scene/entities/current_scene.h"
#include "scene/frames/frames.h"
#include "scene/transforms/scale_mapping.h"

namespace {

using namespace Tumbra;

/// Keeps the messages it is sent.
class RecordingHost : public Host::Interface {
public:
    void message(std::string text, TmLoggingLevel level) override {
        messages.emplace_back(std::move(text), level);
    }
    std::vector<std::pair<std::string, TmLoggingLevel>> messages;
};

/// Context singletons, a recording host and one solver with its time,
/// settings and three empty buffers; each test runs in a process of its own.
class SceneFrames : public ::testing::Test {
protected:
    void SetUp() override {
        Context::createSingletons();
        Host::setInterface(&host);
        solver = TmRegistry.create();
        TmRegistry.emplace<TmTimeComponent>(solver);
        TmRegistry.emplace<TmSolverComponent>(solver);
        TmRegistry.emplace<TmAnimationBufferComponent>(solver);
        TmRegistry.emplace<TmSimulationBufferComponent>(solver);
        TmRegistry.emplace<TmOutputBufferComponent>(solver);
        TmOn<TmReturnToStartFrameEvent>().connect<&SceneFrames::onReturn>(*this);
    }
    void TearDown() override {
        TmOn<TmReturnToStartFrameEvent>().disconnect<&SceneFrames::onReturn>(*this);
    }

    void onReturn(TmReturnToStartFrameEvent& event) { returns.push_back(event.scene); }

    TmTimeComponent& time() { return TmRegistry.get<TmTimeComponent>(solver); }
    TmSolverComponent& settings() { return TmRegistry.get<TmSolverComponent>(solver); }
    TmAnimationBufferComponent& animation() {
        return TmRegistry.get<TmAnimationBufferComponent>(solver);
    }
    TmSimulationBufferComponent& simulation() {
        return TmRegistry.get<TmSimulationBufferComponent>(solver);
    }
    TmOutputBufferComponent& output() { return TmRegistry.get<TmOutputBufferComponent>(solver); }

    // n active samples in each buffer, sample i recording frame i as its
    // marker's x; the simulation and output buffers touched at n - 1.
    void fill(int n) {
        for (int i = 0; i != n; ++i) {
            TmAnimationSample a;
            TmSimulationSample s;
            TmOutputSample o;
            a.transforms[marker].matrix[3][0] = s.transforms[marker].matrix[3][0] =
                o.transforms[marker].matrix[3][0] = i;
            EXPECT_EQ(TmStatus::kSuccess, animation().insert(i, &a));
            EXPECT_EQ(TmStatus::kSuccess, simulation().insert(i, &s));
            EXPECT_EQ(TmStatus::kSuccess, output().insert(i, &o));
        }
        simulation().touchedIndex = simulation().currentIndex = n - 1;
        output().touchedIndex = output().currentIndex = n - 1;
    }

    void enterLiveMode() {
        auto& manipulator = TmGlobals->get<TmManipulator>();
        manipulator.active = true;
        manipulator.mode = TmMode::kLiveMode;
    }

    RecordingHost host;
    ecs::entity solver{ecs::null};
    const ecs::entity marker = ecs::make_entity(7, 0);
    std::vector<ecs::entity> returns;
};

template <typename Buffer>
std::vector<TmSampleState> states(const Buffer& buffer) {
    std::vector<TmSampleState> result;
    for (const auto& sample : buffer.samples) result.push_back(sample.state);
    return result;
}

template <typename Buffer>
double xOf(const Buffer& buffer, std::size_t i) {
    return buffer.samples[i].transforms.at(ecs::make_entity(7, 0)).matrix[3][0];
}

constexpr TmSampleState A = TmSampleState::kActive;
constexpr TmSampleState C = TmSampleState::kCopied;
constexpr TmSampleState I = TmSampleState::kInactive;

TEST_F(SceneFrames, TouchForwardGrowsAllBuffersThenTouchBackMarksThemInactive) {
    fill(4);

    EXPECT_EQ(Scene::touchCurrentIndex(10, solver), TmStatus::kSuccess);

    const std::vector forward{A, A, A, A, C, C, C, C, C, C, A};
    EXPECT_EQ(states(simulation()), forward);
    EXPECT_EQ(states(output()), forward);
    EXPECT_EQ(states(animation()), std::vector<TmSampleState>(11, A));  // grown, not touched
    for (std::size_t i = 4; i != 11; ++i) {
        EXPECT_EQ(xOf(simulation(), i), 3.0) << i;
        EXPECT_EQ(xOf(output(), i), 3.0) << i;
        EXPECT_EQ(xOf(animation(), i), 3.0) << i;
    }
    EXPECT_EQ(simulation().currentIndex, 10u);
    EXPECT_EQ(simulation().touchedIndex, 10u);
    EXPECT_EQ(output().currentIndex, 10u);
    EXPECT_EQ(output().touchedIndex, 10u);
    EXPECT_EQ(animation().currentIndex, 0u);
    EXPECT_EQ(time().currentIndex, 10);

    EXPECT_EQ(Scene::touchCurrentIndex(2, solver), TmStatus::kSuccess);

    const std::vector back{A, A, A, I, I, I, I, I, I, I, I};
    EXPECT_EQ(states(simulation()), back);
    EXPECT_EQ(states(output()), back);
    EXPECT_EQ(simulation().currentIndex, 2u);
    EXPECT_EQ(output().touchedIndex, 2u);
    EXPECT_EQ(time().currentIndex, 2);
    EXPECT_EQ(simulation().size(), 11u);  // nothing shrinks
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(SceneFrames, HugeIndexIsClampedToAMillionAndTheHostToldOnce) {
    // Empty buffers stay empty, so the clamp shows in the time's index.
    EXPECT_EQ(Scene::touchCurrentIndex(5'000'000'000ull, solver), TmStatus::kSuccess);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].first, "Huge simulation frame clamped to 1 million");
    EXPECT_EQ(host.messages[0].second, TmLoggingLevel::kWarning);
    EXPECT_EQ(time().currentIndex, 1'000'000);
    EXPECT_TRUE(simulation().empty());

    EXPECT_EQ(TmStatus::kSuccess, Scene::touchCurrentIndex(1'000'000, solver));
    EXPECT_EQ(host.messages.size(), 1u);
}

TEST_F(SceneFrames, SimulationFrameTouchesTheBuffersOnlyWhenItChanges) {
    fill(3);
    EXPECT_EQ(Scene::setSimulationFrame(0, solver), TmStatus::kIgnored);
    EXPECT_EQ(simulation().currentIndex, 2u);

    EXPECT_EQ(Scene::setSimulationFrame(5, solver), TmStatus::kSuccess);
    EXPECT_EQ(Scene::getSimulationFrame(solver), 5);
    EXPECT_EQ(simulation().size(), 6u);
    EXPECT_EQ(output().currentIndex, 5u);
    EXPECT_EQ(time().currentIndex, 5);
}

TEST_F(SceneFrames, NegativeSimulationFrameTouchesTheStartAndGrowsNothing) {
    fill(3);
    EXPECT_EQ(Scene::setSimulationFrame(-1, solver), TmStatus::kSuccess);
    EXPECT_EQ(Scene::getSimulationFrame(solver), -1);
    EXPECT_EQ(simulation().size(), 3u);
    EXPECT_EQ(animation().size(), 3u);
    EXPECT_EQ(states(simulation()), (std::vector{A, I, I}));
    EXPECT_EQ(simulation().currentIndex, 0u);
    EXPECT_EQ(time().currentIndex, 0);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(SceneFrames, SimulationFrameTargetIsStoredWhenItChanges) {
    EXPECT_EQ(Scene::setSimulationFrameTarget(0, solver), TmStatus::kIgnored);
    EXPECT_EQ(Scene::setSimulationFrameTarget(12, solver), TmStatus::kSuccess);
    EXPECT_EQ(Scene::getSimulationFrameTarget(solver), 12);
}

TEST_F(SceneFrames, CurrentFrameIsAtLeastZeroAndAReturnToStartIsAnnounced) {
    time().frameDuration = 0.1f;
    EXPECT_EQ(Scene::setCurrentFrame(3, solver), TmStatus::kSuccess);
    EXPECT_EQ(Scene::getCurrentFrame(solver), 3);
    EXPECT_EQ(time().currentTime, double(3.0f * 0.1f));
    EXPECT_TRUE(returns.empty());

    EXPECT_EQ(Scene::setCurrentFrame(-5, solver), TmStatus::kSuccess);
    EXPECT_EQ(Scene::getCurrentFrame(solver), 0);
    EXPECT_EQ(time().currentTime, 0.0);
    EXPECT_EQ(returns, std::vector{solver});

    EXPECT_EQ(TmStatus::kSuccess, Scene::setCurrentFrame(0, solver));
    EXPECT_EQ(returns.size(), 1u);
}

TEST_F(SceneFrames, AStaticCacheWithSimulatedFramesReturnsSilently) {
    settings().cacheMethod = TmCacheMethod::kStatic;
    time().simulationFrame = 4;
    EXPECT_EQ(TmStatus::kSuccess, Scene::setCurrentFrame(3, solver));
    EXPECT_EQ(TmStatus::kSuccess, Scene::setCurrentFrame(0, solver));
    EXPECT_TRUE(returns.empty());

    time().simulationFrame = 0;
    EXPECT_EQ(TmStatus::kSuccess, Scene::setCurrentFrame(3, solver));
    EXPECT_EQ(TmStatus::kSuccess, Scene::setCurrentFrame(0, solver));
    EXPECT_EQ(returns.size(), 1u);
}

TEST_F(SceneFrames, CurrentIndexIsBoundedByTheSimulationBuffer) {
    fill(4);
    output().samples.resize(2);
    time().currentIndex = 1;
    animation().currentIndex = 1;

    EXPECT_EQ(TmStatus::kSuccess, Scene::setCurrentIndex(9, solver));
    EXPECT_EQ(simulation().currentIndex, 3u);
    EXPECT_EQ(output().currentIndex, 1u);
    EXPECT_EQ(time().currentIndex, 4);  // one past the last sample
    EXPECT_EQ(Scene::getCurrentIndex(solver), 4u);
    EXPECT_EQ(animation().currentIndex, 1u);
    EXPECT_EQ(simulation().touchedIndex, 3u);

    EXPECT_EQ(TmStatus::kSuccess, Scene::setCurrentIndex(2, solver));
    EXPECT_EQ(simulation().currentIndex, 2u);
    EXPECT_EQ(output().currentIndex, 1u);
    EXPECT_EQ(time().currentIndex, 2);
}

TEST_F(SceneFrames, CurrentIndexOfEmptyBuffersIsZero) {
    EXPECT_EQ(Scene::setCurrentIndex(5, solver), TmStatus::kSuccess);
    EXPECT_EQ(simulation().currentIndex, 0u);
    EXPECT_EQ(output().currentIndex, 0u);
    EXPECT_EQ(time().currentIndex, 0);
}

TEST_F(SceneFrames, CurrentIndexReadsSignExtended) {
    time().currentIndex = -2;
    EXPECT_EQ(Scene::getCurrentIndex(solver), ~std::uint64_t{1});
}

TEST_F(SceneFrames, SampleFrameIsTheIndexInLiveModeElseTheCurrentFrame) {
    time().currentFrame = 7;
    time().currentIndex = 3;
    TmGlobals->get<TmManipulator>().mode = TmMode::kLiveMode;
    TmGlobals->get<TmManipulator>().active = false;
    EXPECT_EQ(Scene::getSampleFrame(solver), 7);
    enterLiveMode();
    EXPECT_EQ(Scene::getSampleFrame(solver), 3);
}

TEST_F(SceneFrames, DeltaTimeFollowsTheModeAndTheTimeMethod) {
    time().frameDuration = 0.04f;
    time().currentTime = 1.0;
    time().previousTime = 0.9;
    EXPECT_EQ(Scene::getDeltaTime(solver), double(0.04f));
    settings().timeMethod = TmTimeMethod::kRealistic;
    EXPECT_EQ(Scene::getDeltaTime(solver), double(float(1.0 - 0.9)));
    enterLiveMode();
    TmGlobals->get<TmApplicationStateComponent>().playbackRate = 30;
    EXPECT_EQ(Scene::getDeltaTime(solver), double(1.0f / 30.0f));
}

TEST_F(SceneFrames, SubstepsFollowTheModeAndTheFramesAdvanced) {
    settings().substeps = 8;
    time().currentFrame = 5;
    time().previousFrame = 2;
    EXPECT_EQ(Scene::getSubsteps(solver), 8u);
    settings().timeMethod = TmTimeMethod::kRealistic;
    EXPECT_EQ(Scene::getSubsteps(solver), 24u);
    for (std::int32_t previous : {4, 5, 9, 2147483647}) {
        time().previousFrame = previous;
        EXPECT_EQ(Scene::getSubsteps(solver), 8u) << previous;
    }
    enterLiveMode();
    EXPECT_EQ(Scene::getSubsteps(solver), 4u);
}

TEST_F(SceneFrames, DeltaTimeOfASolverSplitsTheFrameSpanIntoItsSteps) {
    settings().substeps = 4;
    settings().timeMultiplier = 2.0f;
    time().frameDuration = 0.04f;
    auto [steps, step] = tmDeltaTime(solver);
    EXPECT_EQ(steps, 4u);
    EXPECT_DOUBLE_EQ(step, 2.0 * double(0.04f) / 4);

    settings().timeMethod = TmTimeMethod::kRealistic;
    time().currentFrame = 7;
    time().previousFrame = 4;
    time().currentTime = 1.3;
    time().previousTime = 1.0;
    std::tie(steps, step) = tmDeltaTime(solver);
    EXPECT_EQ(steps, 12u);
    EXPECT_DOUBLE_EQ(step, 2.0 * (1.3 - 1.0) / 12);
}

TEST_F(SceneFrames, ANullSceneIsTheCurrentScene) {
    TmRegistry.emplace<TmRemovedComponent>(solver);
    EXPECT_EQ(TmStatus::kSuccess, Scene::setCurrentScene(solver));
    const ecs::entity null = ecs::null;
    fill(3);
    time().startFrame = 7;
    EXPECT_EQ(Scene::getStartFrame(), 7);

    EXPECT_EQ(Scene::setCurrentFrame(3, null), TmStatus::kSuccess);
    EXPECT_EQ(Scene::getCurrentFrame(null), 3);
    EXPECT_EQ(Scene::getSampleFrame(null), 3);
    EXPECT_EQ(TmStatus::kSuccess, Scene::setCurrentFrame(0, null));
    EXPECT_EQ(returns, std::vector{solver});

    EXPECT_EQ(Scene::setSimulationFrame(5, null), TmStatus::kSuccess);
    EXPECT_EQ(Scene::setSimulationFrame(5, null), TmStatus::kIgnored);
    EXPECT_EQ(Scene::getSimulationFrame(null), 5);
    EXPECT_EQ(simulation().size(), 6u);
    EXPECT_EQ(Scene::getCurrentIndex(null), 5u);

    EXPECT_EQ(Scene::setSimulationFrameTarget(9, null), TmStatus::kSuccess);
    EXPECT_EQ(Scene::setSimulationFrameTarget(9, null), TmStatus::kIgnored);
    EXPECT_EQ(Scene::getSimulationFrameTarget(null), 9);

    const Math::Matrix4d rest = Math::translationMatrix(Math::Vector3d(0, 0, 4));
    const Math::Matrix4d m = Math::scalingMatrix(Math::Vector3d(2, 3, 4));
    TmRegistry.emplace<TmRestComponent>(solver).matrix = rest;
    EXPECT_EQ(Scene::mapToRender(m, null), rest * m);
}

TEST_F(SceneFrames, BufferSizeIsTheAnimationRangeAtMostMaxFrames) {
    auto& app = TmGlobals->get<TmApplicationStateComponent>();
    auto& options = TmGlobals->get<TmOptionCache>();
    app.startFrame = 1;
    app.endFrame = 100;
    struct Case {
        std::int32_t maxFrames;
        std::int32_t size;
    };
    for (const Case c : {Case{999999, 100}, {50, 50}, {0, 100}, {-3, 100}, {100, 100}}) {
        options.maxFrames = c.maxFrames;
        EXPECT_EQ(Scene::getBufferSize(), c.size) << c.maxFrames;
    }
    app.endFrame = 1;
    EXPECT_EQ(Scene::getBufferSize(), 1);
    app.endFrame = -20;
    EXPECT_EQ(Scene::getBufferSize(), 1);
}

}  // namespace
