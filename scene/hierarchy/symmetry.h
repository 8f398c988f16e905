#pragma once

#include "core/context/symmetry_settings.h"
#include "core/ecs/entity.h"

namespace Tumbra::Scene {

/// The marker of the entity's hierarchy whose shape centre lies nearest to
/// the entity's own mirrored across the axis, within the symmetry radius
/// divided by the current scene's scene scale; null when there is none.
/// World axes mirror centres of the rest pose in the current scene, origin
/// axes centres of the origin matrices. kSymmetryAxisLast takes the axis of
/// the TmSymmetry settings. Entities without a shape description (or, for
/// an origin axis, without an origin matrix) are skipped. Stores the number
/// of candidates in `candidateCount`; null, storing nothing, for an entity
/// that is not a marker or lacks what the axis needs, a current scene that is
/// not a solver, and an invalid axis (with a line on the warning stream).
ecs::entity findSymmetrical(ecs::entity entity,
                            TmSymmetryAxis axis = TmSymmetryAxis::kSymmetryAxisLast);

}  // namespace Tumbra::Scene
