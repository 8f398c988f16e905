#pragma once

#include <cstdint>

#include "core/context/library_context.h"
#include "core/export.h"
#include "core/shared/enums.h"

/// The state flags of the library.
TM_API TmContextState TmGetContextState();
/// Sets the given state bits; kSuccess.
TM_API TmStatus TmSetContextState(TmContextState state);
/// Clears the given state bits; kSuccess.
TM_API TmStatus TmUnsetContextState(TmContextState state);
/// Who drives evaluation.
TM_API TmEvaluatorHint TmGetEvaluatorHint();
TM_API std::uint16_t TmGetEvaluationMode();
/// The interaction mode: kPlaybackMode while the manipulator is inactive.
TM_API TmMode TmGetMode();
/// Switches the interaction mode; kSuccess.
TM_API TmStatus TmSetMode(TmMode mode);
/// True when Z is the scene's up axis.
TM_API bool TmIsZAxisUp();
