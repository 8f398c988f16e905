#pragma once

#include <array>

/// Switches of optional features, all on; the core reads none of them.
struct TmFeatureFlags {
    std::array<bool, 3> flags{true, true, true};
};
