#pragma once

#include <cstdint>

#include "core/ecs/entity.h"

/// Where a query met a clip: the clip entity and a position within it.
struct TmClipIntersection {
    Tumbra::ecs::entity entity{Tumbra::ecs::null};
    std::int32_t index = 0;
};
