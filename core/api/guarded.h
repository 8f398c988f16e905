#pragma once

#include <exception>
#include <utility>

#include "core/logging/loggers.h"

namespace Tumbra::Api {

/// Runs `body` for the exported function `entryPoint`. An exception stops
/// here instead of leaving the library (among them a Python error raised by
/// a host written in Python or by a handler list that passes failures on):
/// it is logged at error on the default logger and `failed` is returned.
template <typename Result, typename Body>
Result guarded(const char* entryPoint, Result failed, Body&& body) noexcept {
    try {
        return std::forward<Body>(body)();
    } catch (const std::exception& error) {
        Logging::log(TmLoggingLevel::kError, TmLoggingName::kDefault)
            << entryPoint << ": " << error.what() << std::endl;
    } catch (...) {
        Logging::log(TmLoggingLevel::kError, TmLoggingName::kDefault)
            << entryPoint << ": unknown exception" << std::endl;
    }
    return failed;
}

}  // namespace Tumbra::Api
