#pragma once

#include "core/ecs/entity.h"

/// An entity's parent in the scene graph.
struct TmParentComponent {
    Tumbra::ecs::entity entity{Tumbra::ecs::null};
};
