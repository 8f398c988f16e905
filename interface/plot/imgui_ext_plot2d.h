#pragma once

#include "core/export.h"

namespace ImGuiExt {

/// Tumbra::Plot2D::plot in the current window.
TM_API void Plot2D();

}  // namespace ImGuiExt
