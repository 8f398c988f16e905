#pragma once

#include <vector>

#include "core/ecs/entity.h"

/// The root entity of an entity's chain.
struct TmRootComponent {
    Tumbra::ecs::entity entity{Tumbra::ecs::null};
};

/// A solver's roots.
struct TmRootsComponent {
    std::vector<Tumbra::ecs::entity> entities;
};
