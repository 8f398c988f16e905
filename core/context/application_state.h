#pragma once

#include <cstdint>

#include "core/components/field_table.h"

/// Playback and timing of the application; the default host time hooks keep
/// the time and the playback range here.
struct TmApplicationStateComponent {
    enum class PlaybackMode : std::int32_t {
        kStop = 0,
        kReturn = 1,
        kLoop = 2,
        kPingPong = 3,
        kIgnore = 4,
    };

    bool isBusy = false;
    bool isAhead = false;
    bool isPlaying = false;
    bool isScrubbing = false;
    bool isRecording = false;
    bool isExiting = false;
    bool isNavigating = false;
    bool timeHasPassed = false;
    std::int32_t playbackRate = 24;  ///< frames per second
    std::int32_t refreshRate = 60;   ///< Hz
    std::int32_t currentFrame = 0;
    std::int32_t previousFrame = 0;  ///< the current frame before the last absolute frame change
    std::int32_t minFrame = 0;       ///< playback range
    std::int32_t maxFrame = 200;
    std::int32_t startFrame = 0;  ///< animation range
    std::int32_t endFrame = 100;
    std::int32_t tick = 0;      ///< raised by one per frame of the host
    double currentTime = 0.0;   ///< s
    double previousTime = 0.0;  ///< s
    double deltaTime = 0.0;     ///< s
    PlaybackMode playbackMode = PlaybackMode::kLoop;
    double globalScale = 1.0;
    double dpiScale = 1.0;
    double resolutionScale = 1.0;
};

/// Kept by the host's time hooks; scripts change isRecording only.
template <>
struct TmFieldTable<TmApplicationStateComponent> {
    using C = TmApplicationStateComponent;
    static constexpr std::tuple kFields{
        TmComponentField("isBusy", &C::isBusy).readOnly(),
        TmComponentField("isAhead", &C::isAhead).readOnly(),
        TmComponentField("isPlaying", &C::isPlaying).readOnly(),
        TmComponentField("isScrubbing", &C::isScrubbing).readOnly(),
        TmComponentField("isRecording", &C::isRecording),
        TmComponentField("isExiting", &C::isExiting).readOnly(),
        TmComponentField("isNavigating", &C::isNavigating).readOnly(),
        TmComponentField("timeHasPassed", &C::timeHasPassed).readOnly(),
        TmComponentField("playbackRate", &C::playbackRate).inUnit("frames per second").readOnly(),
        TmComponentField("refreshRate", &C::refreshRate).inUnit("Hz").readOnly(),
        TmComponentField("currentFrame", &C::currentFrame).inUnit("frames").readOnly(),
        TmComponentField("previousFrame", &C::previousFrame).inUnit("frames").readOnly(),
        TmComponentField("minFrame", &C::minFrame).inUnit("frames").readOnly(),
        TmComponentField("maxFrame", &C::maxFrame).inUnit("frames").readOnly(),
        TmComponentField("startFrame", &C::startFrame).inUnit("frames").readOnly(),
        TmComponentField("endFrame", &C::endFrame).inUnit("frames").readOnly(),
        TmComponentField("tick", &C::tick).readOnly(),
        TmComponentField("currentTime", &C::currentTime).inUnit("s").readOnly(),
        TmComponentField("previousTime", &C::previousTime).inUnit("s").readOnly(),
        TmComponentField("deltaTime", &C::deltaTime).inUnit("s").readOnly(),
        TmComponentField("playbackMode", &C::playbackMode).readOnly(),
        TmComponentField("globalScale", &C::globalScale).readOnly(),
        TmComponentField("dpiScale", &C::dpiScale).readOnly(),
        TmComponentField("resolutionScale", &C::resolutionScale).readOnly(),
    };
};
