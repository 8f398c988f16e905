#pragma once

#include "scene/archetype/archetype_of.h"

namespace Tumbra {

/// The global time: the host's current time as a property.
class TmGlobalTime final : public TmArchetypeOf<TmArchetype::kGlobalTime> {};

}  // namespace Tumbra
