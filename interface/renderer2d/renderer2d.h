#pragma once

#include "core/ecs/entity.h"
#include "core/shared/enums.h"

// The 2D renderer's frame as the render entry points drive it. Until the
// interface frame is built, it only keeps the bracket: the Dear ImGui
// context must exist, and the host's state is announced as saved. Host
// thread only.
namespace Tumbra::Renderer2D {

/// kSuccess; the host pointer is not used yet.
TmStatus init(void* host);

/// kSuccess.
TmStatus destroy();

/// Emits TmRenderSaveStateEvent; kFailure without a Dear ImGui context.
TmStatus beginDrawable();

/// kFailure without a Dear ImGui context, else kSuccess.
TmStatus endDrawable();

/// The solver's overlays; none yet: kSuccess.
TmStatus submitScene(ecs::entity scene);

/// The 2D render test; nothing yet: kSuccess.
TmStatus renderTest();

}  // namespace Tumbra::Renderer2D
