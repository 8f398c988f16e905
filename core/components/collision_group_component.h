#pragma once

#include <cstdint>

/// The id of a collision group, unique within the process.
struct TmCollisionGroupComponent {
    std::int32_t value = 0;
};

/// The interface settings of a collision group.
struct TmCollisionGroupUIComponent {
    bool enabled = true;
};
