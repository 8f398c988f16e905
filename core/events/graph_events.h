#pragma once

#include <cstdint>

#include "core/ecs/entity.h"
#include "core/shared/enums.h"

class TmDirectedGraph;
class TmProperty;

// Sent by the dependency and scene graphs and by evaluation.

/// The graph's nodes or edges changed since the last poll; sent at once by the poll.
struct TmTopologyChangedEvent {
    TmDirectedGraph* graph = nullptr;
};

/// A node was marked dirty since the last poll; sent at once by the poll, in
/// ascending node order.
struct TmDirtyEvent {
    std::uint64_t node = 0;
    TmDirectedGraph* graph = nullptr;
};

/// A node was disabled or enabled; queued, and flushed by the graph's poll.
struct TmRemovedUnremovedEvent {
    std::uint64_t node = 0;
};

/// A property of the entity was computed, with the computation's result.
struct TmComputeEvent {
    Tumbra::ecs::entity entity{Tumbra::ecs::null};
    TmProperty* property = nullptr;
    TmStatus status = TmStatus::kIgnored;
};
