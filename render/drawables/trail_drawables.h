#pragma once

#include <cstdint>
#include <vector>

#include "core/ecs/entity.h"
#include "core/math/types.h"
#include "core/shared/color.h"
#include "core/shared/enums.h"

// Animation trails: the path a note's target or a marker takes through a
// clip, thick up to the current frame and thin and dim after it, into the
// immediate queue. Host thread only.
namespace Tumbra::Renderer3D {

/// The trail of a note (its "linearPosition" channel from the clip's start
/// plus the note's start to the note's end) or of a marker (the translation
/// of its "inputMatrix" channel from the clip's start to its end), placed by
/// the solver's rest matrix: kSuccess when drawn; kIgnored, drawing nothing,
/// for another subject, a clip without animation or without the channel,
/// or a range of fewer than two frames.
TmStatus addAnimationTrail(ecs::entity clip, ecs::entity subject, ecs::entity solver,
                           const TmColor& color);

/// The trails of the notes of the clips of the solver's "activeTrack" that
/// play at its current frame, each in its note's "color".
void submitNoteAnimTrails(ecs::entity solver);

/// The trails of the solver's markers through the same clips, each in its
/// marker's "color".
void submitMarkerAnimTrails(ecs::entity solver);

/// The segments between neighbouring points on the front layer: those
/// before `current` in the colour, widening from 1 pixel to px(4) at
/// `current`; the rest 1 pixel thick at 0.4 of the colour's brightness. The
/// layer goes back to kInside after.
void _drawTrail(const std::vector<Math::Vector3d>& points, std::uint64_t current,
                const TmColor& color);

}  // namespace Tumbra::Renderer3D
