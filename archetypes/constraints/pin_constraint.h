#pragma once

#include <string>

#include "scene/archetype/archetype_of.h"

namespace Tumbra {

/// Pulls a marker towards an animated target matrix with a spring, in world
/// space or relative to a parent marker.
class TmPinConstraint final : public TmArchetypeOf<TmArchetype::kPinConstraint> {
public:
    /// The base entity with the pin's 15 components in their order, its drive
    /// in world space; no physics slots.
    ecs::entity create(const std::string& name) const override;
    /// For "startState": a pin disabled in the interface answers kSuccess and
    /// writes nothing. An enabled one computes its current state when the
    /// host's relative frame is above 0 and the pin is initialised, else its
    /// start state, and stores 0. kIgnored for any other property.
    TmStatus compute(ecs::entity entity, TmProperty* property,
                     Host::Interface* host) const override;

    /// Tags the pin initialised; the joint frames without scale (the child's
    /// moved to "rotatePivot" and, under a parent, times the parent's scale
    /// matrix), the child and parent connected into "childMarker" and
    /// "parentMarker" (a parent turns `worldspace` off), "userLocation",
    /// "useScale"; then the current state.
    static void computeStartState(ecs::entity pin);
    /// For a pin enabled in the interface: the spring settings, the drive
    /// target without scale (its translation through the parent's scale
    /// matrix with "useScale"), the spring type and "influence" clamped to
    /// 0 .. 1.
    static void computeCurrentState(ecs::entity pin);
};

}  // namespace Tumbra
