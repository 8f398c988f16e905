#pragma once

#include <string>

#include "core/ecs/entity.h"
#include "core/shared/enums.h"

namespace Tumbra::Scene {

/// Creates an entity of an archetype under a unique form of `name`, with its
/// scene-graph node, its schema's edges, its time connection (solvers and
/// clips) and, for a solver, the default members. Null, with a line on the
/// warning stream, for an archetype without archetype object. `parent` has
/// no effect. std::out_of_range when a default that a solver or clip needs
/// does not exist yet.
ecs::entity create(TmArchetype archetype, const std::string& name, ecs::entity parent);

}  // namespace Tumbra::Scene
