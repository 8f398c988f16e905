#pragma once

#include <string>

#include "scene/archetype/archetype_of.h"

namespace Tumbra {

/// Keeps two anchor points on two markers between a minimum and a maximum
/// distance.
class TmDistanceConstraint final : public TmArchetypeOf<TmArchetype::kDistanceConstraint> {
public:
    /// The base entity with the constraint's 11 components in their order
    /// and its distance-joint slot.
    ecs::entity create(const std::string& name) const override;
    /// For "startState": the current state when the host's relative frame is
    /// above 0 and the constraint is initialised, else the start state (each
    /// does nothing for a constraint disabled in the interface); stores 0,
    /// kSuccess. kIgnored for any other property.
    TmStatus compute(ecs::entity entity, TmProperty* property,
                     Host::Interface* host) const override;

    /// Tags the constraint initialised; when it is enabled in the interface:
    /// "export", the scale switches, the child and parent markers (the
    /// integers "childMarker" and "parentMarker", or the entities connected
    /// into them when those name no marker), the anchor frames at the
    /// offsets (through the markers' scale matrices with "useScale"),
    /// "ignoreMass"; then the current state.
    static void computeStartState(ecs::entity constraint);
    /// For a constraint enabled in the interface: the method and scale; for
    /// a method other than 0 the range (for 3 the minimum at most the
    /// maximum) times the scale; the tolerance (0 while the stored stiffness
    /// is below 0); the range raised to at least 0; the spring; with
    /// "useScaleForDistance" the range times the child's X scale.
    static void computeCurrentState(ecs::entity constraint);
};

}  // namespace Tumbra
