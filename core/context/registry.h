#pragma once

#include "core/ecs/entity_registry.h"
#include "core/ecs/type_context.h"

/// The one entity registry of the process: every entity and component, and in
/// its context the process-wide singletons, one object per type. Constructed at
/// load, destroyed at exit; `TmDestroy` only clears its entities.
extern Tumbra::ecs::registry TmRegistry;

/// The registry's context, set at load: singletons are reached by type
/// (`TmGlobals->get<TmContext>()`). Not for use from other static initialisers.
extern Tumbra::ecs::context* TmGlobals;
