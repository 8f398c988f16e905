#pragma once

#include <spdlog/logger.h>

#include "core/logging/enum_printers.h"
#include "core/logging/logging_stream.h"
#include "core/shared/enums.h"

// The named loggers, one per TmLoggingName, each with one stream per level:
//     Tumbra::Logging::log(TmLoggingLevel::kWarning, TmLoggingName::kScene) << "text" << std::endl;
// A logger writes to the output stream set when it was created, in the logging
// library's default line format, and starts at level info.
namespace Tumbra::Logging {

/// Creates the loggers of every name, in ascending order.
TmStatus init();

/// Creates the logger of a name with its level streams; kFailure when the
/// name has a logger already (which stays).
TmStatus create(TmLoggingName name);

/// The logger of a name, or null when it has none.
spdlog::logger* get(TmLoggingName name);

/// The logger of a name, made first when it has none.
spdlog::logger& acquire(TmLoggingName name);

/// The stream of a name for a level (levels past kCritical give the kInfo
/// stream); a name without logger gets one first. Valid until `destroy`.
TmLoggingStream& log(TmLoggingLevel level, TmLoggingName name);

/// Sets the level of one logger; kFailure when the name has no logger.
TmStatus setLevel(TmLoggingLevel level, TmLoggingName name);

/// Sets the logging library's global level and the level of every logger.
TmStatus setLevel(TmLoggingLevel level);

/// The level of a logger; throws std::out_of_range when the name has none.
TmLoggingLevel getLevel(TmLoggingName name);

/// Deletes every logger and level stream.
TmStatus destroy();

}  // namespace Tumbra::Logging
