#pragma once

#include "core/components/drawable_component.h"
#include "core/ecs/entity.h"

// What the drawable submitters read of a body and its solver: the selected
// flags, the effective display type and the live flag.
// Pure readers of the registry; host thread only.
namespace Tumbra::Renderer3D {

/// Outlined in the shaded style and never shaded; no name of its own among
/// the display types.
inline constexpr auto kOutlined = static_cast<TmDisplayType>(9);

/// The selected flag of the entity's TmDrawableComponent; false without one.
bool selectedFlag(ecs::entity entity);

/// The entity's own display type; Default without a TmDrawableComponent.
TmDisplayType displayTypeOf(ecs::entity entity);

/// The body's display type, or the solver's when the body's is Default.
TmDisplayType effectiveDisplayType(ecs::entity body, ecs::entity solver);

/// Transfer or keyframe on release is set while the mode is Live or
/// Performance.
bool liveFlag();

/// What the shaded submitter makes of an effective display type, compared
/// as an unsigned 16-bit number: Wire and 9 are not shaded; Constant, Mass,
/// Friction and Restitution are flat; everything else (Off included) is lit.
struct ShadedRule {
    bool shaded = true;
    bool lit = true;
};
ShadedRule shadedRule(TmDisplayType displayType);

}  // namespace Tumbra::Renderer3D
