#pragma once

#include "core/ecs/entity.h"
#include "scene/serialise/json_writer.h"

namespace Tumbra::Serialise {

/// {"id": the entity's value, "components": {...}}: the components the
/// entity has in their fixed order, and for a marker its rest matrix in its
/// scene. A solver's settings are those its properties give now
/// (TmSolverSettingsReader), as its next start state reads them, while the
/// writer's host is the one installed.
void writeEntity(JsonWriter& writer, ecs::entity entity);

}  // namespace Tumbra::Serialise
