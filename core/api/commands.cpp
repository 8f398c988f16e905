#include "core/api/commands.h"

#include <utility>

#include "core/context/initialised.h"
#include "core/ecs/dispatcher.h"
#include "core/events/application_events.h"
#include "core/events/events.h"

TmStatus TmExecuteCommand(std::string command) {
    (void)Tumbra::Context::require<Tumbra::ecs::dispatcher>(__func__);
    TmEmit<TmExecuteCommandEvent>(std::move(command));
    return TmStatus::kSuccess;
}

TmStatus TmEnqueueCommand(std::string command) {
    (void)Tumbra::Context::require<Tumbra::ecs::dispatcher>(__func__);
    TmEnqueue<TmExecuteCommandEvent>(std::move(command));
    return TmStatus::kSuccess;
}
