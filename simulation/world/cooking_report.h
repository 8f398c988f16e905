#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/ecs/entity.h"

namespace Tumbra::PhysXSystem {

/// What cooking one entity's meshes took.
struct Dish {
    std::string name;           ///< the cooked mesh's entity
    std::string message;        ///< empty on success, else what went wrong
    double milliseconds = 0.0;  ///< the time the cook took
    std::int32_t count = 0;     ///< meshes cooked (1 per cook)
};

/// The cooking report: the dishes by entity, a registry-context singleton
/// that `init` makes, the mesh cookers fill and every reset empties.
using Dishes = std::map<ecs::entity, Dish>;

/// Sends the host, at info level, "Tumbra Chef: " and the message of every
/// dish that has one, then, when any mesh was cooked, "Tumbra Chef: <count>
/// dishes cooked in <total ms, six decimals> ms, bon appetit"; then empties
/// the report.
void serveDishes(Dishes& dishes);

}  // namespace Tumbra::PhysXSystem
