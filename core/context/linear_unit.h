#pragma once

#include <string>

/// The unit of lengths shown to the user.
struct TmLinearUnit {
    std::string label = "cm";
    float centimetersPerUnit = 1.0f;
};
