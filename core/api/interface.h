#pragma once

#include "core/export.h"

// The exported queries of the 2D interface; they read the interface context
// that TmInit makes, so they hold only between TmInit and TmDestroy.

/// True when the interface wanted the mouse at its last frame.
TM_API bool TmUIIsAnyItemHovered();
/// The interface's current mouse cursor, an ImGuiMouseCursor value.
TM_API int TmUIGetMouseCursor();
