#pragma once

#include <cstdint>
#include <vector>

#include "core/ecs/entity.h"

namespace Tumbra {

/// What the host application has selected of its own; joint limits are drawn
/// in the limit display only while `entities` is empty.
struct TmApplicationSelection {
    std::uint64_t mask = 0;
    std::vector<ecs::entity> entities;
};

}  // namespace Tumbra
