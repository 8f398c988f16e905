#include "python/https/host_log.h"

#include "core/logging/loggers.h"

namespace Tumbra::Https::detail {

namespace {

bool gStopped = false;  // host thread only; process-wide, as the loggers end once

}  // namespace

void logWarning(const std::string& line) {
    if (gStopped) return;
    Logging::log(TmLoggingLevel::kWarning, TmLoggingName::kDefault) << line << std::endl;
}

void stopLogging() {
    gStopped = true;
}

}  // namespace Tumbra::Https::detail
