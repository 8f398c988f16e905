#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/ecs/entity.h"

namespace Tumbra {

/// What one cook of an entity's meshes did.
struct Dish {
    std::string name;           ///< the cooked entity's name
    std::string message;        ///< empty on success, else the cooker's problem text
    double milliseconds = 0.0;  ///< time the cook took, ms
    std::int32_t count = 0;     ///< meshes cooked for the entity
};

/// The cooking report: one Dish per cooked entity, in entity order. A singleton
/// of the registry's context; the scene rebuild passes it to the host and
/// empties it.
struct TmCookingReport {
    std::map<ecs::entity, Dish> dishes;
};

namespace Cooking {

/// The entity's Dish in the context's report, created (with the report, when
/// the context has none yet) on first use.
Dish& dish(ecs::entity entity);

/// Sends the host, at info level, "Tumbra Chef: " and the message of every
/// dish that has one, then, when any mesh was cooked, "Tumbra Chef: <count>
/// dishes cooked in <total ms, six decimals> ms, bon appetit"; then empties
/// the report.
void serveDishes(TmCookingReport& report);

}  // namespace Cooking

}  // namespace Tumbra
