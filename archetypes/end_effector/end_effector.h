#pragma once

#include <string>

#include "scene/archetype/archetype_of.h"

namespace Tumbra {

/// A point of a character that its whole-body control tracks: a position
/// target, or a contact point or area with the ground.
class TmEndEffector final : public TmArchetypeOf<TmArchetype::kEndEffector> {
public:
    /// The base entity with the end effector's 13 components in their order,
    /// then its distance-joint slot, the (character-only) multibody and
    /// control records and its pin slots.
    ecs::entity create(const std::string& name) const override;
    /// For "startState": an end effector disabled in the interface answers
    /// kSuccess and writes nothing. An enabled one takes its drive target
    /// from "targetMatrix" without scale, its type (the contact corners for a
    /// contact area; a changed type calls Tumbra::PhysicsSystem::eefChanged), its
    /// gains and weights (weightFactor), and stores 0. kIgnored for any other
    /// property.
    TmStatus compute(ecs::entity entity, TmProperty* property,
                     Host::Interface* host) const override;
};

/// 10^(w - 1) - 0.1 for a weight above the single-precision 0.1, else 0.
double weightFactor(double weight);

}  // namespace Tumbra
