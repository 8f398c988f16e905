#pragma once

#include "core/ecs/entity.h"
#include "scene/serialise/json_writer.h"

namespace Tumbra::Serialise {

/// {"id": the entity's value, "components": {...}}: the components the
/// entity has in their fixed order, and for a marker its rest matrix in its
/// scene.
void writeEntity(JsonWriter& writer, ecs::entity entity);

}  // namespace Tumbra::Serialise
