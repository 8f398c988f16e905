#pragma once

#include <string>
#include <vector>

#include "core/context/registry.h"
#include "core/ecs/type_info.h"

// Which of a set of component types an entity received, in the order of their
// construction signals.
namespace ConstructionOrder {

/// The names of the types whose construction was heard, oldest first.
inline std::vector<std::string> gHeard;

template <typename T>
void hear(Tumbra::ecs::registry&, Tumbra::ecs::entity) {
    gHeard.push_back(std::string(Tumbra::ecs::type_name<T>()));
}

/// Listens to the construction of each type; returns their names in order.
template <typename... T>
std::vector<std::string> watch() {
    (TmRegistry.on_construct<T>().template connect<&hear<T>>(), ...);
    return {std::string(Tumbra::ecs::type_name<T>())...};
}

}  // namespace ConstructionOrder
