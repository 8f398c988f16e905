#include "geometry/checks.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace Tumbra::Geometry {

void checkCount(const char* function, const char* argument, unsigned count, unsigned minimum) {
    if (count < minimum || count > kMaxCount)
        throw std::invalid_argument(fmt::format("{}: {} is {}, expected {} to {}", function,
                                                argument, count, minimum, kMaxCount));
}

void checkFinite(const char* function, const char* argument, double value) {
    if (!std::isfinite(value))
        throw std::invalid_argument(
            fmt::format("{}: {} is {}, expected a finite number", function, argument, value));
}

}  // namespace Tumbra::Geometry
