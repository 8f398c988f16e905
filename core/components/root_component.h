#pragma once

#include "core/ecs/entity.h"

/// The root entity of an entity's chain.
struct TmRootComponent {
    Tumbra::ecs::entity entity{Tumbra::ecs::null};
};
