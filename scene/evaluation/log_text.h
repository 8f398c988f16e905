#pragma once

#include <string>

#include <spdlog/logger.h>

#include "core/ecs/entity.h"
#include "core/shared/enums.h"

// What evaluation and computation log with.
namespace Tumbra::Evaluation {

/// The logger of a name, made when it has none.
spdlog::logger& logger(TmLoggingName name);

/// An entity as messages print it: its name and " <number>", or "TmNull" when
/// it is not alive.
std::string entityText(ecs::entity entity);

}  // namespace Tumbra::Evaluation
