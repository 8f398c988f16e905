#pragma once

#include "scene/archetype/archetype_of.h"

namespace Tumbra {

/// A set of markers that do not collide with each other.
class TmCollisionGroup final : public TmArchetypeOf<TmArchetype::kCollisionGroup> {};

}  // namespace Tumbra
