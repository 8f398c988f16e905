#pragma once

#include <cstdint>

/// An entity's place among its siblings.
struct TmOrderComponent {
    std::int32_t value = 0;
};
