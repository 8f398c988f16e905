#pragma once

#include <vector>

#include "core/ecs/entity.h"

/// The scene selection: the lead entity, the selected entities and their
/// active children.
struct TmSelection {
    Tumbra::ecs::entity lead{Tumbra::ecs::null};
    Tumbra::ecs::entity pressed{Tumbra::ecs::null};
    Tumbra::ecs::entity previous{Tumbra::ecs::null};
    std::vector<Tumbra::ecs::entity> selected;        ///< state kActive
    std::vector<Tumbra::ecs::entity> activeChildren;  ///< state kActiveChild
};
