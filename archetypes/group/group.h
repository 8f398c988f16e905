#pragma once

#include <string>

#include "scene/archetype/archetype_of.h"

namespace Tumbra {

/// A group of markers of one solver that share a behaviour, a linear
/// motion, stiffness and damping factors and a self-collision switch.
class TmGroup final : public TmArchetypeOf<TmArchetype::kGroup> {
public:
    /// The base entity with the group's 11 components in their order and its
    /// empty aggregate slot.
    ecs::entity create(const std::string& name) const override;
    /// A change of "scene" stores the entity it names in the group's
    /// TmSceneComponent and flags that solver's members changed (both with
    /// their signals); an entity without a member list is not flagged.
    /// Other names change nothing.
    void onPropertyChanged(TmPropertyChangedEvent event) const override;
    /// For "startState": pulls the members ("inputStart"); a group disabled
    /// in the interface answers kSuccess and writes nothing, an enabled one
    /// copies its settings into TmGroupUIComponent and stores 0. kIgnored for
    /// any other property.
    TmStatus compute(ecs::entity entity, TmProperty* property,
                     Host::Interface* host) const override;
};

}  // namespace Tumbra
