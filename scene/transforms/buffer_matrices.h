#pragma once

#include "core/ecs/entity.h"
#include "core/math/types.h"
#include "core/shared/enums.h"

// An entity's matrices as a solver's frame buffers recorded them. Each
// returns a reference into the buffer's sample, valid until the buffer grows
// or the sample's map changes; when the sample holds nothing for the entity
// it warns on the "Scene" logger, reports kFailure and returns an identity
// that lives as long as the program. The status pointer may be null; the
// scene must be a solver with its buffers.
namespace Tumbra::Scene {

/// Of a solver, environment or note its own TmRestComponent matrix, the
/// status untouched; of any other entity the animation recorded for the
/// scene's first frame (animation buffer, index 0).
const Math::Matrix4d& restMatrix(ecs::entity entity, ecs::entity scene, TmStatus* status = nullptr);

/// From the animation buffer at its own current index.
const Math::Matrix4d& animationMatrix(ecs::entity entity, ecs::entity scene,
                                      TmStatus* status = nullptr);

/// From the simulation buffer at the sample frame (getSampleFrame).
const Math::Matrix4d& simulationMatrix(ecs::entity entity, ecs::entity scene,
                                       TmStatus* status = nullptr);

/// From the output buffer at the sample frame (getSampleFrame).
const Math::Matrix4d& outputMatrix(ecs::entity entity, ecs::entity scene,
                                   TmStatus* status = nullptr);

}  // namespace Tumbra::Scene
