#pragma once

#include <string>

// The downloads' log lines, written on the host's thread alone: worker
// threads queue theirs in the download's state (TmHttpsResponse::Impl).
namespace Tumbra::Https::detail {

/// Logs a line at warning level on the default logger; nothing after `stopLogging`.
void logWarning(const std::string& line);

/// Drops every later line: the loggers are about to go with the library.
void stopLogging();

}  // namespace Tumbra::Https::detail
