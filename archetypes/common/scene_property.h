#pragma once

#include "core/ecs/entity.h"

namespace Tumbra::SceneProperty {

/// After a write of the entity's "scene": reads it through the host, stores
/// it as the entity's TmSceneComponent (with its update signal) and flags
/// the members of that solver, when it is a live entity with such a flag.
void store(ecs::entity entity);

}  // namespace Tumbra::SceneProperty
