#pragma once

#include "core/components/camera_component.h"
#include "core/components/camera_target_component.h"
#include "core/components/color_component.h"
#include "scene/archetype/archetype_of.h"
#include "scene/connections/member_caches.h"

namespace Tumbra {

/// A camera of the viewports: its properties are the target of an orbit
/// view and a lens, which the renderer eases the current view towards.
class TmCamera final
    : public TmArchetypeOf<TmArchetype::kCamera, TmSceneComponent, TmColorComponent,
                           TmCameraComponent, TmCameraTargetComponent> {
public:
    /// For "startState": the target and the lens from the properties,
    /// clamped, and "orthographic"; stores 0 in it, kSuccess. kIgnored for
    /// any other property. The current view is left to the renderer.
    TmStatus compute(ecs::entity entity, TmProperty* property,
                     Host::Interface* host) const override;

    /// The target's clamps, each bound applied by comparison so that a value
    /// that is not a number takes the upper bound: `easeFactor` to 0 .. 10,
    /// `distance` and `zoom` to 0.01 .. 9999.
    static void clampTarget(TmCameraTargetComponent& target);
    /// The lens's clamps, a value that is not a number taking the bound:
    /// `fov` at least 0.1 (not limited above), `near` at least 0, `far` at
    /// least 1.
    static void clampLens(TmCameraComponent& lens);
};

}  // namespace Tumbra
