#pragma once

#include <cstdint>
#include <vector>

#include "core/ecs/entity.h"

/// Settings and state of Live Mode.
struct TmLiveManipulator {
    bool play = false;
    bool record = false;
    Tumbra::ecs::entity grabbed{Tumbra::ecs::null};
    bool drop = false;
    bool tense = false;
    bool dropPersistent = false;
    bool tensePersistent = false;
    bool transferOnRelease = false;
    bool keyframeOnRelease = false;
    bool resetOnTimeChanged = false;
    bool translateOnly = false;
    float stiffness = 1.0f;
    float dampingRatio = 0.1f;
    float tension = 1.0f;
    float gravity = 1.0f;
    float dropDamping = 0.2f;
    float airDensity = 5.0f;
    float linearDamping = 5.0f;
    float angularDamping = 10.0f;
    float sleepThreshold = 0.1f;
    bool forcedViewportUpdate = false;
    bool deferredViewportUpdate = false;
    bool deferredReset = false;
    bool includeFields = false;
    bool includePins = false;
    bool isScrubbing = false;
    bool isSynchronised = false;
    std::int32_t tick = 0;
    bool isRunning = false;
    std::vector<std::uint64_t> maskedIds;
    std::vector<std::uint64_t> frozenIds;
};
