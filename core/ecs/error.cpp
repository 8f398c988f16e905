#include "core/ecs/error.h"

#include <cstdio>
#include <stdexcept>
#include <string>

namespace Tumbra::ecs {

void fail(std::string_view what, std::string_view type, entity e) {
    char numbers[64];
    std::snprintf(numbers, sizeof numbers, " on entity %u (index %u, version %u)", to_integral(e),
                  to_index(e), to_version(e));
    throw std::logic_error(std::string(what) + ": " + std::string(type) + numbers);
}

void fail(std::string_view what, std::string_view type) {
    throw std::logic_error(std::string(what) + ": " + std::string(type));
}

}  // namespace Tumbra::ecs
