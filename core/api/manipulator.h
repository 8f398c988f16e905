#pragma once

#include "core/export.h"
#include "core/shared/enums.h"

/// Asks for the viewport manipulator on: at once while a script runs, else
/// at the next render frame's start. kSuccess.
TM_API TmStatus TmManipulatorEnter();
/// Asks for it off, likewise. kSuccess.
TM_API TmStatus TmManipulatorExit();
