#pragma once

#include <cstddef>
#include <cstdint>

#include "core/ecs/entity.h"
#include "core/export.h"
#include "core/shared/enums.h"

// The exported frame functions of the scene family. Each forwards to the
// Tumbra::Scene function of its name without "TmScene" (first letter
// lower-case), with the same arguments, and returns its result.

TM_API std::int32_t TmSceneGetCurrentFrame(Tumbra::ecs::entity scene);
TM_API std::uint64_t TmSceneGetCurrentIndex(Tumbra::ecs::entity scene);
TM_API TmStatus TmSceneSetCurrentFrame(int frame, Tumbra::ecs::entity scene);
TM_API TmStatus TmSceneSetCurrentIndex(std::size_t index, Tumbra::ecs::entity scene);
TM_API TmStatus TmSceneSetSimulationFrame(int frame, Tumbra::ecs::entity scene);
TM_API std::int32_t TmSceneGetSimulationFrame(Tumbra::ecs::entity scene);
TM_API TmStatus TmSceneSetSimulationFrameTarget(int frame, Tumbra::ecs::entity scene);
TM_API std::int32_t TmSceneGetSimulationFrameTarget(Tumbra::ecs::entity scene);

/// The solver's current frame from the host's time (Tumbra::TmSolver::
/// computeTime), stored in its time component; -1 for an entity that is not
/// a solver.
TM_API std::int32_t TmComputeSolverTime(Tumbra::ecs::entity solver);
