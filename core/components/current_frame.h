#pragma once

#include <cstdint>

/// The frame an entity was last computed at.
struct TmCurrentFrame {
    std::int32_t value = 0;
};
