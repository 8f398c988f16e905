#pragma once

#include <string>

#include "core/ecs/entity.h"

namespace Tumbra::Util2D {

/// The entity's name when it has at most 30 characters, else "..." and its
/// last 27 characters. The entity must have a name.
std::string elidedName(ecs::entity entity);

}  // namespace Tumbra::Util2D
