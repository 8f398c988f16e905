#pragma once

#include <cstdint>

#include "core/components/field_table.h"

/// A solver's frame and time bookkeeping. Frames count from `startFrame`.
struct TmTimeComponent {
    double currentTime = 0.0;                 ///< s: the host time the solver was last computed at
    double previousTime = 0.0;                ///< s: the `currentTime` before that
    double startTime = 0.0;                   ///< s: `startFrame` divided by the playback rate
    std::int32_t currentFrame = 0;            ///< the frame the solver is asked for
    std::int32_t previousFrame = 2147483647;  ///< of the previous current-state computation
    std::int32_t simulationFrame = 0;         ///< the last frame simulated into the buffers
    std::int32_t simulationFrameTarget = 0;   ///< the frame Live Mode is heading for
    std::int32_t currentIndex = 0;            ///< the buffer index readers use
    std::int32_t startFrame = 1;              ///< the application's first frame
    std::int32_t frameCount = 10;             ///< the last frame minus `startFrame`
    float frameDuration = 1.0f / 24.0f;       ///< s per frame: 1 / playback rate
};

/// The solver's frame driver keeps every field.
template <>
struct TmFieldTable<TmTimeComponent> {
    using C = TmTimeComponent;
    static constexpr std::tuple kFields{
        TmComponentField("currentTime", &C::currentTime).inUnit("s").readOnly(),
        TmComponentField("previousTime", &C::previousTime).inUnit("s").readOnly(),
        TmComponentField("startTime", &C::startTime).inUnit("s").readOnly(),
        TmComponentField("currentFrame", &C::currentFrame).readOnly(),
        TmComponentField("previousFrame", &C::previousFrame).readOnly(),
        TmComponentField("simulationFrame", &C::simulationFrame).readOnly(),
        TmComponentField("simulationFrameTarget", &C::simulationFrameTarget).readOnly(),
        TmComponentField("currentIndex", &C::currentIndex).readOnly(),
        TmComponentField("startFrame", &C::startFrame).readOnly(),
        TmComponentField("frameCount", &C::frameCount).readOnly(),
        TmComponentField("frameDuration", &C::frameDuration).inUnit("s").readOnly(),
    };
};
