#pragma once

#include <string>

#include "core/ecs/entity.h"
#include "core/export.h"
#include "core/shared/enums.h"

/// Tumbra::Scene::compute: has the entity's archetype object compute the
/// property of that name; kFailure when the entity has no such property or
/// its archetype no object. Cleans nothing and copies nothing downstream.
TM_API TmStatus TmCompute(Tumbra::ecs::entity entity, const std::string& name);
