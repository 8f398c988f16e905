#include "core/api/commands.h"

#include <utility>

#include "core/events/application_events.h"
#include "core/events/events.h"

TmStatus TmExecuteCommand(std::string command) {
    TmEmit<TmExecuteCommandEvent>(std::move(command));
    return TmStatus::kSuccess;
}

TmStatus TmEnqueueCommand(std::string command) {
    TmEnqueue<TmExecuteCommandEvent>(std::move(command));
    return TmStatus::kSuccess;
}
