#pragma once

#include <string>

#include "scene/archetype/archetype_of.h"

namespace Tumbra {

/// A set of markers that do not collide with each other, named by an id
/// unique within the process.
class TmCollisionGroup final : public TmArchetypeOf<TmArchetype::kCollisionGroup> {
public:
    /// The base entity with the group's 8 components in their order. Its id
    /// is the process's next: 10 for the first group, one more for each
    /// after it; ids are never reused.
    ecs::entity create(const std::string& name) const override;
    /// For "collisionGroup": the colour from "color", the group's enabled
    /// state from the interface (Tumbra::Scene::setEnabled), then its id, or
    /// 0 while it is not enabled, into the property; kSuccess. kIgnored for
    /// any other property, "startState" included.
    TmStatus compute(ecs::entity entity, TmProperty* property,
                     Host::Interface* host) const override;
};

}  // namespace Tumbra
