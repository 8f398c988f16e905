#include "core/ecs/type_info.h"

namespace Tumbra::ecs::detail {

std::size_t next_type_index() {
    // Process-wide: a type's index names its storage for the whole run.
    static std::size_t counter = 0;
    return counter++;
}

}  // namespace Tumbra::ecs::detail
