#pragma once

#include <cmath>
#include <limits>

#include "widgets/flexbox/style_enums.h"

namespace Tumbra::Flex {

/// The engine's "no value": lengths that are undefined or auto resolve to it.
inline constexpr float kUndefined = std::numeric_limits<float>::quiet_NaN();

inline bool isDefined(float value) {
    return !std::isnan(value);
}

/// Equal, or both undefined.
inline bool sameFloat(float a, float b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

/// A style length: points, percent of a reference length, auto or undefined.
struct Value {
    float value = kUndefined;
    Unit unit = Unit::kUndefined;

    /// Non-finite numbers give an undefined value.
    static Value points(float v) { return std::isfinite(v) ? Value{v, Unit::kPoint} : Value{}; }
    static Value percent(float v) { return std::isfinite(v) ? Value{v, Unit::kPercent} : Value{}; }
    static Value automatic() { return Value{kUndefined, Unit::kAuto}; }
    static Value undefined() { return Value{}; }

    bool isDefined() const { return unit == Unit::kPoint || unit == Unit::kPercent; }
    bool isAuto() const { return unit == Unit::kAuto; }

    /// The length against a reference (percent), or undefined.
    float resolve(float reference) const {
        if (unit == Unit::kPoint) return value;
        if (unit == Unit::kPercent) return value * reference * 0.01f;
        return kUndefined;
    }

    friend bool operator==(const Value& a, const Value& b) {
        return a.unit == b.unit && (!a.isDefined() || a.value == b.value);
    }
};

/// A measured or computed size in points.
struct Size {
    float width = 0.0f;
    float height = 0.0f;
};

}  // namespace Tumbra::Flex
