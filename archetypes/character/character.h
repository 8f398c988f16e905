#pragma once

#include <string>

#include "scene/archetype/archetype_of.h"

namespace Tumbra {

/// A character: a tree of markers with one root that whole-body control
/// models as one multibody, with the settings of its control program.
class TmCharacter final : public TmArchetypeOf<TmArchetype::kCharacter> {
public:
    /// The base entity with the character's 12 components in their order and
    /// its multibody and control records.
    ecs::entity create(const std::string& name) const override;
    /// "inputStart" finds the root (findRoot) and answers kIgnored.
    /// "startState" pulls the members; a character disabled in the interface
    /// answers kSuccess and writes nothing, an enabled one copies its
    /// settings into TmCharacterDescriptionComponent and stores 0. kIgnored
    /// for any other property.
    TmStatus compute(ecs::entity entity, TmProperty* property,
                     Host::Interface* host) const override;

    /// Stores in TmRootComponent (with its signal) the one enabled marker
    /// member without a scene-graph parent, each found logged "Found root {}
    /// in character {}" at trace level on the default logger; null when there
    /// is none, and null after the warning "Character {} has more than 1
    /// root, this is invalid." at the second.
    static void findRoot(ecs::entity character);
};

}  // namespace Tumbra
