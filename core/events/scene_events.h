#pragma once

#include <cstdint>

#include "core/ecs/entity.h"

// Sent at once by the scene model and the solvers.

/// The entity is about to be destroyed.
struct TmAboutToBeDestroyedEvent {
    Tumbra::ecs::entity entity{Tumbra::ecs::null};
};

/// The selection changed.
struct TmSelectionChangedEvent {};

/// The scene returned to its start frame.
struct TmReturnToStartFrameEvent {
    Tumbra::ecs::entity scene{Tumbra::ecs::null};
};

/// The entity is about to be written to a document.
struct TmPreExportEvent {
    Tumbra::ecs::entity entity{Tumbra::ecs::null};
};

/// A solver that went backwards resumed stepping forward.
struct TmSimulationResumedEvent {
    std::int32_t before = 0;  ///< the simulation frame at which it began going backwards
    std::int32_t after = 0;   ///< the frame it resumed at, 0 for a start state
};

/// The members of the entity are to be evaluated; only the script layer listens.
struct TmEvaluateMembersEvent {
    Tumbra::ecs::entity entity{Tumbra::ecs::null};
};
