#pragma once

#include <cstdint>

#include "core/ecs/entity.h"

/// A track's playback settings.
struct TmTrackComponent {
    enum class LoopMode : std::int16_t { kNone = 0, kRepeat = 1, kPingPong = 2, kHold = 3 };
    enum class Interpolation : std::int16_t { kStepped = 0, kLinear = 1 };

    bool monitor = true;  ///< from "record"
    bool muted = false;
    bool soloed = false;
    bool kinematic = false;
    Tumbra::ecs::entity instrument{Tumbra::ecs::null};
    std::int32_t index = 0;  ///< tracks are listed by it
    std::int32_t uiHeight = 35;
    LoopMode loopMode = LoopMode::kHold;
    Interpolation interpolation = Interpolation::kLinear;
};
