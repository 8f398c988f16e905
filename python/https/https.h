#pragma once

#include <cstddef>
#include <string>

#include "core/export.h"
#include "python/https/https_response.h"

// Background HTTPS downloads from the one allowed content server, polled
// each frame. Host thread only; each download runs on a worker thread of
// its own, which never logs itself (its lines are logged when the response
// is polled).
namespace Tumbra::Https {

/// Starts downloading `url` and returns at once. The URL must keep the rules
/// of detail::parseAndValidateUrl (they throw std::runtime_error with the
/// rule's message, also logged "HTTP GET failed: <message>"); `chunkSize`
/// (bytes per polled chunk) must be at least 1, else std::invalid_argument.
/// Throws std::system_error "thread constructor failed" when no thread
/// starts, and std::runtime_error once the downloads are shut down.
TM_API TmHttpsResponse get(const std::string& url, std::size_t chunkSize);

/// Library shut-down: cancels every download still running and waits for
/// its worker (about a second at most, bar a name lookup under way), logs
/// what they queued, then logs nothing more. Responses stay usable.
void shutdown();

}  // namespace Tumbra::Https
