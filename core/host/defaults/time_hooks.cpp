#include <algorithm>
#include <cstdint>
#include <ostream>

#include "core/context/application_state.h"
#include "core/context/context_state.h"
#include "core/context/registry.h"
#include "core/host/host_interface.h"
#include "core/logging/loggers.h"
#include "core/util/saturate.h"
#include "scene/entities/current_scene.h"
#include "scene/entities/defaults.h"
#include "scene/frames/frames.h"
#include "scene/properties/property_block.h"

// The default time hooks keep time and ranges in TmApplicationStateComponent;
// a new frame goes to the default time entity and, outside Live Mode, to the
// current scene's buffer index.

namespace Tumbra::Host {

namespace {

TmApplicationStateComponent& state() {
    return TmGlobals->get<TmApplicationStateComponent>();
}

}  // namespace

// The host application keeps the library's playing flag; the script layer's
// transport and operators read it.
void Interface::play() {
    state().isPlaying = true;
}

void Interface::pause() {
    state().isPlaying = false;
}

TmStatus Interface::setPlaybackRange(int minFrame, int maxFrame, int startFrame, int endFrame) {
    const int storedEnd = std::max(endFrame, saturated(std::int64_t{startFrame} + 1));
    const int storedMin = std::max(minFrame, startFrame);
    const int storedMax = std::min(maxFrame, endFrame);
    if (storedMin > storedMax) {
        Logging::log(TmLoggingLevel::kWarning, TmLoggingName::kHost)
            << "Playback range " << storedMin << " to " << storedMax
            << " ends before it starts; not set" << std::endl;
        return TmStatus::kInvalid;
    }
    TmApplicationStateComponent& app = state();
    app.startFrame = startFrame;
    app.endFrame = storedEnd;
    app.minFrame = storedMin;
    app.maxFrame = storedMax;
    return TmStatus::kSuccess;
}

std::vector<int> Interface::getPlaybackRange() const {
    const TmApplicationStateComponent& app = state();
    return {app.minFrame, app.maxFrame, app.startFrame, app.endFrame};
}

TmStatus Interface::setPlaybackRate(int hz) {
    // Frames and times divide by the rate.
    if (hz <= 0) {
        Logging::log(TmLoggingLevel::kWarning, TmLoggingName::kHost)
            << "Playback rate " << hz << " is not a positive number of frames per second; not set"
            << std::endl;
        return TmStatus::kInvalid;
    }
    state().playbackRate = hz;
    return TmStatus::kSuccess;
}

int Interface::getPlaybackRate() const {
    return state().playbackRate;
}

void Interface::setAbsoluteFrame(int frame) {
    TmApplicationStateComponent& app = state();
    app.previousFrame = app.currentFrame;
    app.currentFrame = frame;
    app.currentTime = static_cast<double>(frame) / static_cast<double>(app.playbackRate);
    TmRegistry.get<TmPropertyBlock>(Scene::getDefault(TmDefault::kTime))
        .setTime("currentTime", app.currentTime);
    if (Scene::getMode() == TmMode::kLiveMode) return;
    const std::int64_t index = std::int64_t{frame} - app.minFrame;
    (void)Scene::setCurrentIndex(static_cast<std::uint64_t>(index),
                                 Scene::getCurrentScene());  // always kSuccess
}

int Interface::getAbsoluteFrame() {
    return state().currentFrame;
}

void Interface::setRelativeFrame(int frame) {
    const TmApplicationStateComponent& app = state();
    setAbsoluteFrame(frame < 0 ? frame + app.maxFrame + 1 : frame + app.minFrame);
}

int Interface::getRelativeFrame() {
    const TmApplicationStateComponent& app = state();
    return app.currentFrame - app.minFrame;
}

double Interface::getAbsoluteTime() const {
    const TmApplicationStateComponent& app = state();
    return static_cast<double>(app.currentFrame) / static_cast<double>(app.playbackRate);
}

}  // namespace Tumbra::Host
