#pragma once

#include "scene/archetype/archetype_of.h"

namespace Tumbra {

/// The global time: the application's current time as the property
/// "currentTime", which the scene model connects into solvers and clips.
class TmGlobalTime final : public TmArchetypeOf<TmArchetype::kGlobalTime> {
public:
    /// Writes the application's current time (s) into "currentTime"; any
    /// other property is left alone. kSuccess for every property.
    TmStatus compute(ecs::entity entity, TmProperty* property,
                     Host::Interface* host) const override;
};

}  // namespace Tumbra
