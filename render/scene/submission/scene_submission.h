#pragma once

#include "core/ecs/entity.h"
#include "core/shared/enums.h"

// A solver's drawables into the back end's frame lists, the per-frame
// drawing flags of its members, the user debug drawables and the 3D render
// test. Host thread only.
namespace Tumbra::Renderer3D {

/// Submits the solver's drawables from its current samples, through the
/// submitter table in a fixed order: kSuccess (also for an invisible solver,
/// which submits nothing), kDisabled (3) for a disabled solver, or
/// kUninitialised (4) when one of its three frame buffers holds no sample
/// (nothing submitted, no flag cleared).
TmStatus submitScene(ecs::entity solver);

/// Writes the drawing flags of the solver's enabled members (markers, pieces
/// and clusters) and clears their drawable-changed flags.
void consolidateRenderDrawables(ecs::entity solver);

/// The lit items of the user debug drawables that are visible and not drawn
/// as wire, their meshes updated first.
void submitUser();

/// The user debug drawables, the scene-scale gizmo and the immediate queue,
/// rendered at once; kSuccess.
TmStatus renderTest();

}  // namespace Tumbra::Renderer3D
