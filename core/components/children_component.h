#pragma once

#include <vector>

#include "core/ecs/entity.h"

/// A marker's child entities.
struct TmChildrenComponent {
    std::vector<Tumbra::ecs::entity> entities;
};
