#pragma once

#include <cstdint>

#include "core/buffers/sample_types.h"
#include "core/ecs/entity.h"

namespace Tumbra::PhysicsSystem {
struct Backend;
}

// The steps of a solver's frame driver shared by its parts (TmSolver holds
// the rest). Host thread only.
namespace Tumbra {

/// The animation buffer index of the host's relative frame, 0..100000.
int animationIndex();

/// Forward to the frame in one step on the solver's back end: simulate,
/// fetch, move the buffers, then the multibody models; flags a skip over
/// more than one frame.
void _step(ecs::entity solver, std::int32_t frame, const PhysicsSystem::Backend& backend);

/// Back (or in place) to the frame: the buffers' indices move there and the
/// animation buffer to the host's relative frame. Nothing with a cache or in
/// Live Mode.
void _rewind(ecs::entity solver, std::int32_t frame);

/// Destroys every member marked for destruction.
void _garbageCollect(ecs::entity solver);

/// Places every child below `parent` at its parent's output pose times its
/// local pose blended between the joint's rest frame and the simulated one,
/// keeping the child's blended rotation. Entities missing from a sample are
/// skipped with their subtrees.
void _applyJointProjection(const TmSimulationSample& simulation, TmOutputSample& output,
                           ecs::entity parent, float blend);

}  // namespace Tumbra
