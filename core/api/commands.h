#pragma once

#include <string>

#include "core/export.h"
#include "core/shared/enums.h"

/// Sends the command as a `TmExecuteCommandEvent` to its handlers now; kSuccess.
TM_API TmStatus TmExecuteCommand(std::string command);
/// Queues the command as a `TmExecuteCommandEvent` until its queue is flushed; kSuccess.
TM_API TmStatus TmEnqueueCommand(std::string command);
