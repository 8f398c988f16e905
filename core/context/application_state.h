#pragma once

#include <cstdint>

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
