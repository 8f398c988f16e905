#pragma once

#include <string>

#include "scene/archetype/archetype_of.h"

namespace Tumbra {

/// Welds two markers with a breakable joint.
class TmFixedConstraint final : public TmArchetypeOf<TmArchetype::kFixedConstraint> {
public:
    /// The base entity with the constraint's 11 components in their order
    /// and its fixed-joint slot.
    ecs::entity create(const std::string& name) const override;
    /// For "startState": a constraint enabled in the interface mends a broken
    /// joint, takes the joint's child and parent from the entities connected
    /// into "childMarker" and "parentMarker" (null when nothing is) and
    /// stores 0; a disabled one writes nothing. kSuccess either way; kIgnored
    /// for any other property.
    TmStatus compute(ecs::entity entity, TmProperty* property,
                     Host::Interface* host) const override;
};

}  // namespace Tumbra
