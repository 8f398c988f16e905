#pragma once

#include <string>

#include "core/ecs/entity.h"

// Sent at once by property writes and by connecting and disconnecting
// properties; the entity's archetype object hears each of them.

/// A property of the entity was written.
struct TmPropertyChangedEvent {
    Tumbra::ecs::entity entity{Tumbra::ecs::null};
    std::string property;
};

/// A connection into or out of the entity's property was made.
struct TmPropertyConnectedEvent {
    Tumbra::ecs::entity entity{Tumbra::ecs::null};
    std::string property;
};

/// A connection into or out of the entity's property was removed.
struct TmPropertyDisconnectedEvent {
    Tumbra::ecs::entity entity{Tumbra::ecs::null};
    std::string property;
};
