#pragma once

#include "core/buffers/sample_types.h"
#include "core/ecs/entity.h"
#include "core/shared/color.h"
#include "core/shared/enums.h"

// The outlines of a solver's bodies (markers and cluster pieces), of the
// animation pose, and the outline requests of the exported interface, into
// the back end's outline lists: per layer (each item outlined on its own)
// or combined (one outline around all). Widths are interface-scaled pixels.
// Host thread only.
namespace Tumbra::Renderer3D {

/// The outline items of the visible, non-Wire markers (at rest x transform)
/// and clusters (per piece) of the solver. In the shaded style only the
/// selected ones, those of display type 9, or all while the live flag holds
/// or the solver is selected; in the wireframe style all. The selected get
/// the front layer and px(2); the rest the inside layer, px(2) when hovered,
/// lead or active, else px(1). Markers go to the per-layer list when lead,
/// hovered or in the wireframe style, else to the combined list; clusters to
/// the per-layer list only in the wireframe style.
void submitOutline(const TmEntityMap<TmTransformComponent>& output, ecs::entity solver);

/// A grey (0.3) combined outline px(2) wide around every non-kinematic body
/// of the animation transforms, at its transform.
void submitAnimationOutline(const TmEntityMap<TmTransformComponent>& animation);

/// Outlines the entity's solid mesh for the next frame, in `color`,
/// `thickness` pixels wide, where the output of its first scene puts it
/// (under that solver's rest matrix). kSceneError when it belongs to no scene
/// or its first is not a solver; the output matrix's failure as it comes.
/// Several scenes: a warning on the default logger, and the first is used.
TmStatus addOutline(ecs::entity entity, const TmColor& color, double thickness);

/// Not built: a warning on the default logger; kSuccess, nothing drawn.
TmStatus addHighlight(ecs::entity entity, const TmColor& color);

}  // namespace Tumbra::Renderer3D
