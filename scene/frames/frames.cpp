#include "scene/frames/frames.h"

#include <algorithm>

#include "core/buffers/sampler.h"
#include "core/components/solver_component.h"
#include "core/components/time_component.h"
#include "core/context/application_state.h"
#include "core/context/manipulator_state.h"
#include "core/context/registry.h"
#include "core/events/events.h"
#include "core/events/scene_events.h"
#include "core/host/host_interface.h"
#include "core/logging/loggers.h"
#include "core/options/option_cache.h"
#include "scene/entities/current_scene.h"

namespace Tumbra::Scene {
namespace {

constexpr std::uint64_t kMaxIndex = kLastRecordableFrame;

TmTimeComponent& time(ecs::entity scene) {
    return TmRegistry.get<TmTimeComponent>(scene);
}

// The substeps of one frame; with the "Realistic" time method times the
// frames advanced since the previous computation (at least 1).
std::uint32_t stepsOfFrame(const TmSolverComponent& solver, const TmTimeComponent& t) {
    if (solver.timeMethod != TmTimeMethod::kRealistic) return solver.substeps;
    const std::int64_t advanced = std::int64_t{t.currentFrame} - t.previousFrame;
    return solver.substeps * static_cast<std::uint32_t>(advanced < 2 ? 1 : advanced);
}
const TmSolverComponent& settings(ecs::entity scene) {
    return TmRegistry.get<TmSolverComponent>(scene);
}

bool inLiveMode() {
    const auto& manipulator = TmGlobals->get<TmManipulator>();
    return manipulator.active && manipulator.mode == TmMode::kLiveMode;
}

// The smaller of the index and the buffer's last index; the index itself for
// an empty buffer.
std::uint64_t clampToLast(std::uint64_t index, const TmBufferComponent& buffer) {
    return buffer.empty() ? index : std::min(index, buffer.size() - 1);
}

template <typename Buffer>
void grow(Buffer& buffer, std::uint64_t size) {
    if (buffer.empty() || buffer.size() >= size) return;
    buffer.samples.resize(size, buffer.samples.back());
}

}  // namespace

ecs::entity sceneOrCurrent(ecs::entity scene) {
    return scene == ecs::null ? getCurrentScene() : scene;
}

std::int32_t getStartFrame() {
    return time(getCurrentScene()).startFrame;
}

std::int32_t getCurrentFrame(ecs::entity scene) {
    return time(sceneOrCurrent(scene)).currentFrame;
}
std::int32_t getSimulationFrame(ecs::entity scene) {
    return time(sceneOrCurrent(scene)).simulationFrame;
}
std::int32_t getSimulationFrameTarget(ecs::entity scene) {
    return time(sceneOrCurrent(scene)).simulationFrameTarget;
}

std::uint64_t getCurrentIndex(ecs::entity scene) {
    return static_cast<std::uint64_t>(
        static_cast<std::int64_t>(time(sceneOrCurrent(scene)).currentIndex));
}

TmStatus setCurrentFrame(std::int32_t frame, ecs::entity scene) {
    scene = sceneOrCurrent(scene);
    TmTimeComponent& t = time(scene);
    const std::int32_t stored = std::max(frame, 0);
    const std::int32_t previous = t.currentFrame;
    t.currentFrame = stored;
    t.currentTime = static_cast<float>(stored) * t.frameDuration;

    const bool returned = frame <= 0 && stored != previous;
    if (returned && (settings(scene).cacheMethod == TmCacheMethod::kOff || t.simulationFrame < 1)) {
        TmEmit<TmReturnToStartFrameEvent>(scene);
    }
    return TmStatus::kSuccess;
}

TmStatus setSimulationFrame(std::int32_t frame, ecs::entity scene) {
    scene = sceneOrCurrent(scene);
    TmTimeComponent& t = time(scene);
    if (t.simulationFrame == frame) return TmStatus::kIgnored;
    t.simulationFrame = frame;
    return touchCurrentIndex(static_cast<std::uint64_t>(std::max(frame, 0)), scene);
}

TmStatus setSimulationFrameTarget(std::int32_t frame, ecs::entity scene) {
    TmTimeComponent& t = time(sceneOrCurrent(scene));
    if (t.simulationFrameTarget == frame) return TmStatus::kIgnored;
    t.simulationFrameTarget = frame;
    return TmStatus::kSuccess;
}

TmStatus setCurrentIndex(std::uint64_t index, ecs::entity scene) {
    auto& simulation = TmRegistry.get<TmSimulationBufferComponent>(scene);
    auto& output = TmRegistry.get<TmOutputBufferComponent>(scene);
    const std::uint64_t bounded = std::min(index, simulation.size());
    simulation.currentIndex = clampToLast(bounded, simulation);
    output.currentIndex = clampToLast(bounded, output);
    time(scene).currentIndex = static_cast<std::int32_t>(bounded);
    return TmStatus::kSuccess;
}

TmStatus touchCurrentIndex(std::uint64_t index, ecs::entity scene) {
    if (index > kMaxIndex) {
        if (Host::Interface* host = Host::getInterface()) {
            host->message("Huge simulation frame clamped to 1 million", TmLoggingLevel::kWarning);
        }
        index = kMaxIndex;
    }
    auto& simulation = TmRegistry.get<TmSimulationBufferComponent>(scene);
    if (index >= simulation.size()) resizeBuffers(scene, index + 1);
    // kFailure for a buffer that recorded nothing: it stays empty.
    (void)Sampler::touch(simulation, index);
    (void)Sampler::touch(TmRegistry.get<TmOutputBufferComponent>(scene), index);
    time(scene).currentIndex = static_cast<std::int32_t>(index);
    return TmStatus::kSuccess;
}

bool recordable(const char* call, std::int32_t frame) {
    if (frame <= kLastRecordableFrame) return true;
    Logging::log(TmLoggingLevel::kError, TmLoggingName::kScene)
        << call << ": frame " << frame << " is past the last frame a buffer records ("
        << kLastRecordableFrame << "); refused" << std::endl;
    return false;
}

void resizeBuffers(ecs::entity scene, std::uint64_t size) {
    grow(TmRegistry.get<TmSimulationBufferComponent>(scene), size);
    grow(TmRegistry.get<TmAnimationBufferComponent>(scene), size);
    grow(TmRegistry.get<TmOutputBufferComponent>(scene), size);
}

std::int32_t getSampleFrame(ecs::entity scene) {
    const TmTimeComponent& t = time(sceneOrCurrent(scene));
    return inLiveMode() ? t.currentIndex : t.currentFrame;
}

double getDeltaTime(ecs::entity scene) {
    if (inLiveMode())
        return 1.0f /
               static_cast<float>(TmGlobals->get<TmApplicationStateComponent>().playbackRate);
    const TmTimeComponent& t = time(scene);
    if (settings(scene).timeMethod == TmTimeMethod::kRealistic)
        return static_cast<float>(t.currentTime - t.previousTime);
    return t.frameDuration;
}

std::uint32_t getSubsteps(ecs::entity scene) {
    if (inLiveMode()) return 4;
    return stepsOfFrame(settings(scene), time(scene));
}

std::int32_t getBufferSize() {
    const auto& app = TmGlobals->get<TmApplicationStateComponent>();
    const std::int32_t range =
        app.endFrame > app.startFrame ? app.endFrame - app.startFrame + 1 : 1;
    const std::int32_t maxFrames = TmGlobals->get<TmOptionCache>().maxFrames;
    return maxFrames > 0 && maxFrames < range ? maxFrames : range;
}

}  // namespace Tumbra::Scene

namespace Tumbra {

std::pair<std::uint32_t, double> tmDeltaTime(ecs::entity solver) {
    const auto& settings = TmRegistry.get<TmSolverComponent>(solver);
    const auto& t = TmRegistry.get<TmTimeComponent>(solver);
    const std::uint32_t steps = Scene::stepsOfFrame(settings, t);
    const double span = settings.timeMethod == TmTimeMethod::kRealistic
                            ? t.currentTime - t.previousTime
                            : double{t.frameDuration};
    return {steps, settings.timeMultiplier * span / steps};
}

}  // namespace Tumbra
