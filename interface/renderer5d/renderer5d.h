#pragma once

#include "core/ecs/entity.h"
#include "core/shared/enums.h"

// The engine side of the exported render calls: one render frame per host
// call sequence (begin, render or one render per viewport, end) over the 3D
// and the 2D renderer, with the render events, the manipulator's queued
// activity events, the context state kRendering, camera easing and the
// frame time. Host thread only, inside the host's OpenGL context.
namespace Tumbra::Renderer5D {

/// What `render(true)` runs while the manipulator is active: the script
/// layer's "draw()", which lays out the interface and renders its viewports.
using DrawScript = TmStatus (*)();

/// Installs the script layer's draw; null runs none.
void setDrawScript(DrawScript draw);

/// Starts the 2D, then the 3D renderer; kSuccess. kFailure, with the failed
/// renderer's status logged at warning level, when one failed, and at once
/// when one of them already runs. A render state whose `api` is still kNone
/// takes the DrawAPI of the option "preferredRenderer" first.
TmStatus init(void* host);

/// Stops the renderers that run and releases the test item; kSuccess.
TmStatus destroy();

/// Begins the render frame: pre-render event, manipulator events, kRendering
/// set, cameras eased, 3D and 2D drawables begun; kFailure when a drawable
/// failed to begin. The flag has no effect.
TmStatus renderBegin(bool flag);

/// With `flag` and the manipulator active, the script layer's draw; else the
/// first default viewport's scenes. Always kFailure (1), the exported value.
TmStatus render(bool flag);

/// The viewport's scenes: 3D submissions of each visible one, 2D overlays of
/// every one, then the 3D frame; kFailure, submitting nothing, when the
/// viewport has no live camera. Per-scene failures go to the debug stream.
TmStatus renderScene(ecs::entity viewport);

/// The user debug drawables.
TmStatus renderUser();

/// Creates the test item on the first call of the process, then runs the 3D
/// and 2D render tests; kSuccess.
TmStatus renderTest();

/// Ends the render frame: drawables ended, frame time accumulated,
/// post-render event, kRendering cleared; kFailure, skipping the rest, when
/// a drawable failed to end. The flag has no effect.
TmStatus renderEnd(bool flag);

/// The entity of the test item; null until the first `renderTest`.
ecs::entity testItem();

}  // namespace Tumbra::Renderer5D
