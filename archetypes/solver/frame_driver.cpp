#include "archetypes/solver/frame_driver.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "archetypes/common/start_state.h"
#include "archetypes/solver/host_state.h"
#include "archetypes/solver/post_process/post_process.h"
#include "archetypes/solver/solver.h"
#include "core/buffers/buffer_component.h"
#include "core/buffers/sampler.h"
#include "core/components/change_flags.h"
#include "core/components/is_rewinding.h"
#include "core/components/solver_component.h"
#include "core/components/time_component.h"
#include "core/context/application_state.h"
#include "core/context/context_state.h"
#include "core/context/registry.h"
#include "core/context/ui_invalidation.h"
#include "core/events/events.h"
#include "core/events/scene_events.h"
#include "core/host/host_interface.h"
#include "core/util/saturate.h"
#include "scene/connections/member_caches.h"
#include "scene/frames/frames.h"
#include "scene/properties/property.h"
#include "scene/states/tags.h"
#include "simulation/dispatch/backend.h"
#include "simulation/dispatch/physics_system.h"

namespace Tumbra {

namespace {

bool liveMode() {
    return Scene::getMode() == TmMode::kLiveMode;
}

/// Modes in which the solver stays at its start state.
bool startStateMode() {
    const auto mode = static_cast<std::int32_t>(Scene::getMode());
    constexpr auto held = static_cast<std::int32_t>(TmMode::kShapeMode) |
                          static_cast<std::int32_t>(TmMode::kLimitMode) |
                          static_cast<std::int32_t>(TmMode::kSceneScaleMode);
    return (mode & held) != 0;
}

_IsRewinding& rewinding(ecs::entity solver) {
    if (auto* state = TmRegistry.try_get<_IsRewinding>(solver)) return *state;
    return TmRegistry.emplace<_IsRewinding>(solver);
}

/// The frame from the host's time and index.
std::int32_t frameOf(ecs::entity solver, double t, std::int32_t index,
                     const TmApplicationStateComponent& app) {
    if (!Scene::isInitialised(solver)) return 0;
    if (liveMode()) return std::max(index, 0);
    if (startStateMode()) return 0;
    // A non-finite or huge time saturates instead of overflowing the frame.
    const std::int32_t frames = saturated(t * static_cast<double>(app.playbackRate));
    return std::clamp(saturated(std::int64_t{frames} - app.minFrame), 0,
                      Scene::kLastRecordableFrame);
}

/// The members, buffers and roots when flagged, each flag cleared after.
template <typename Flag>
void whenFlagged(ecs::entity solver, void (*step)(ecs::entity)) {
    if (!TmRegistry.get<Flag>(solver).value) return;
    step(solver);
    TmRegistry.replace<Flag>(solver, false);
}

/// Tells the handlers that the simulation resumes; one may destroy the solver
/// (a script's handler), and then its evaluation stops here.
void emitResumed(ecs::entity solver, std::int32_t from, std::int32_t to) {
    TmEmit<TmSimulationResumedEvent>(from, to);
    if (!TmRegistry.valid(solver)) throw std::runtime_error("Invalid entity");
}

void fullStartState(ecs::entity solver) {
    emitResumed(solver, rewinding(solver).fromFrame, 0);
    rewinding(solver).rewinding = false;
    (void)Scene::touchCurrentIndex(0, solver);
    _readActiveStartStateFromHost(solver);
    ++TmGlobals->get<TmUiInvalidation>()[TmUiChange::State];
    whenFlagged<TmMembersChangedComponent>(solver, &TmSolver::_onMembersChanged);
    whenFlagged<TmBufferChangedComponent>(solver, &TmSolver::_onBufferChanged);
    whenFlagged<TmRootChangedComponent>(solver, &TmSolver::_onRootChanged);
    TmRegistry.replace<TmNewSceneComponent>(solver, true);
    TmSolver::_fetchAnimation(solver);
    TmSolver::_copyAnimationToSimulation(solver, 0);
    const bool frameChanged =
        Scene::getSampleFrame(solver) != TmRegistry.get<TmTimeComponent>(solver).previousFrame;
    PostProcess::afterStartState(solver, frameChanged);
    if (frameChanged)
        for (TmOutputSample& sample : TmRegistry.get<TmOutputBufferComponent>(solver).samples)
            sample.state = TmSampleState::kInactive;
    (void)PhysicsSystem::updateInitialState(solver);
    TmRegistry.get<TmSceneRenderComponent>(solver).value = true;
}

/// The rewind bookkeeping of a computation from P to F.
void trackDirection(ecs::entity solver, std::int32_t previous, std::int32_t frame,
                    std::int32_t simulated) {
    _IsRewinding& state = rewinding(solver);
    if (previous < frame && state.rewinding) {
        state.rewinding = false;
        emitResumed(solver, state.fromFrame, frame);
    } else if (previous > frame && !state.rewinding) {
        state.rewinding = true;
        state.fromFrame = simulated;
    }
}

void simulateTo(ecs::entity solver, std::int32_t frame) {
    const auto& time = TmRegistry.get<TmTimeComponent>(solver);
    const std::int32_t simulated = time.simulationFrame;
    trackDirection(solver, time.previousFrame, frame, simulated);
    PostProcess::afterCurrentState(solver, simulated < frame);
    const PhysicsSystem::Backend& backend = PhysicsSystem::backendOf(solver);
    if (simulated > frame) backend.restore(solver, frame);
    if (simulated < frame)
        _step(solver, frame, backend);
    else
        _rewind(solver, frame);
}

/// The simulation buffer's current index at the frame (clamped to it).
void lookUp(ecs::entity solver, std::int32_t frame) {
    auto& buffer = TmRegistry.get<TmSimulationBufferComponent>(solver);
    if (!buffer.empty())
        buffer.currentIndex =
            std::min<std::uint64_t>(static_cast<std::uint64_t>(frame), buffer.size() - 1);
}

bool cached(ecs::entity solver, std::int32_t frame) {
    return TmRegistry.get<TmSolverComponent>(solver).cacheMethod != TmCacheMethod::kOff &&
           TmRegistry.get<TmTimeComponent>(solver).simulationFrame >= frame;
}

}  // namespace

TmStatus TmSolver::compute(ecs::entity solver, TmProperty* property, Host::Interface* host) const {
    if (!StartState::is(property)) return TmStatus::kIgnored;
    const std::int32_t frame = computeTime(solver);
    (void)host->getInteger(solver, "inputStart");
    const bool initialised = Scene::isInitialised(solver);
    if (frame > 0 && initialised)
        computeCurrentState(solver, frame);
    else
        computeStartState(solver);
    if (!initialised) PhysicsSystem::backendOf(solver).reset(solver);
    return StartState::finish(property);
}

std::int32_t TmSolver::computeTime(ecs::entity solver) {
    const Host::Interface& host = *Host::getInterface();
    const double t = host.getTime(solver, "currentTime");
    const std::int32_t index = host.getInteger(solver, "currentIndex");
    const auto& app = TmGlobals->get<TmApplicationStateComponent>();
    const std::int32_t frame = frameOf(solver, t, index, app);
    auto& time = TmRegistry.get<TmTimeComponent>(solver);
    const auto rate = static_cast<float>(app.playbackRate);
    time.frameDuration = 1.0f / rate;
    time.startTime = static_cast<double>(static_cast<float>(app.minFrame) / rate);
    time.startFrame = app.minFrame;
    time.frameCount = saturated(std::int64_t{app.endFrame} - app.minFrame);
    (void)Scene::setCurrentFrame(frame, solver);
    return frame;
}

void TmSolver::computeStartState(ecs::entity solver) {
    (void)Scene::setInitialised(solver);
    _readPassiveStartStateFromHost(solver);
    const auto& s = TmRegistry.get<TmSolverComponent>(solver);
    if (s.cacheMethod != TmCacheMethod::kOff &&
        TmRegistry.get<TmTimeComponent>(solver).simulationFrame > 0) {
        _fetchAnimation(solver);
        (void)PhysicsSystem::snapToAnimation(solver);
    } else {
        fullStartState(solver);
    }
    _blendOutput(solver, 0);
    PhysicsSystem::backendOf(solver).updateModels(solver, 0);
    TmRegistry.replace<TmSolverChangedComponent>(solver, true);
    TmRegistry.replace<TmScaleChangedComponent>(solver, false);
}

void TmSolver::computeCurrentState(ecs::entity solver, std::int32_t frame) {
    _fetchAnimation(solver);
    if (cached(solver, frame)) {
        lookUp(solver, frame);
    } else {
        _readCurrentStateFromHost(solver);
        if (!TmRegistry.get<TmSolverComponent>(solver).solverEnabled) {
            // The animation goes into the frame's own sample, which the
            // models and the output read; the simulated frames stay.
            lookUp(solver, frame);
            _copyAnimationToSimulation(solver, frame);
            (void)PhysicsSystem::snapToAnimation(solver);
            PhysicsSystem::backendOf(solver).updateModels(solver, frame);
        } else {
            simulateTo(solver, frame);
        }
    }
    _blendOutput(solver, frame);
    auto& time = TmRegistry.get<TmTimeComponent>(solver);
    time.previousTime = time.currentTime;
    time.currentTime = TmGlobals->get<TmApplicationStateComponent>().currentTime;
    time.previousFrame = frame;
    TmRegistry.replace<TmSolverChangedComponent>(solver, true);
}

void _step(ecs::entity solver, std::int32_t frame, const PhysicsSystem::Backend& backend) {
    auto& s = TmRegistry.get<TmSolverComponent>(solver);
    if (TmRegistry.get<TmTimeComponent>(solver).simulationFrame + 1 < frame) s.frameSkipped = true;
    backend.simulate(solver, frame);
    backend.fetch(solver, frame);
    (void)Scene::setSimulationFrame(frame, solver);
    (void)Scene::touchCurrentIndex(static_cast<std::uint64_t>(frame), solver);
    // The models read the sample that the fetch wrote and the touch sized.
    backend.updateModels(solver, frame);
}

void _rewind(ecs::entity solver, std::int32_t frame) {
    if (TmRegistry.get<TmSolverComponent>(solver).cacheMethod != TmCacheMethod::kOff || liveMode())
        return;
    (void)Scene::setSimulationFrame(frame, solver);
    (void)Scene::touchCurrentIndex(static_cast<std::uint64_t>(std::max(frame, 0)), solver);
    auto& animation = TmRegistry.get<TmAnimationBufferComponent>(solver);
    if (animation.empty()) return;
    (void)Sampler::touch(animation, static_cast<unsigned long>(animationIndex()));
}

}  // namespace Tumbra
