#pragma once

#include <cstdint>

/// How a draw command's indices form primitives.
enum class TmPrimitiveMode : std::uint16_t {
    kTriangles = 0,  ///< three indices a triangle
    kLines = 1,      ///< two indices a line
    kLineStrip = 2,  ///< each index continues the line
};
