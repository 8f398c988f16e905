#pragma once

#include <array>
#include <cstdint>

/// The axis indices of the scene; the default (0, 1, 2) has Y up.
struct TmUpAxisIndex {
    std::array<std::int16_t, 3> indices{0, 1, 2};
};

namespace Tumbra {

/// True when the third axis index of `TmUpAxisIndex` is 1.
bool isZAxisUp();

}  // namespace Tumbra
