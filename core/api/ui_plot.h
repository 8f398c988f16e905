#pragma once

#include "core/export.h"

/// The velocity and acceleration plot of the selected marker in the current
/// interface window (ImGuiExt::Plot2D). A marker missing from a sample of its
/// solver draws nothing and is logged at error on the default logger.
TM_API void TmUIPlot2D();
