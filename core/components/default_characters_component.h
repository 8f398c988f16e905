#pragma once

#include <vector>

#include "core/ecs/entity.h"

/// The characters a solver owns; they are destroyed with it.
struct TmDefaultCharactersComponent {
    std::vector<Tumbra::ecs::entity> entities;
};
