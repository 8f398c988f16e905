#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "python/https/allowed_server.h"
#include "python/https/download_state.h"

namespace Tumbra::Https::detail {

/// The worker thread of one download: requests `url`, stores the status and
/// the announced length, sets `ready`, queues the body in chunks of
/// `chunkSize` bytes (the last holds the rest) until `cancel` is set, and
/// sets `done`. Its log lines wait in the state for the host's thread:
/// "HTTP GET <path> returned status <status>" for a status outside 200-299
/// (whose body is queued all the same), "HTTP GET failed: <message>" twice
/// for a failure, which ends with status 500 and no chunk. A cancelled
/// download logs nothing.
void runDownload(std::shared_ptr<TmHttpsResponse::Impl> state, std::string url, std::string path,
                 std::size_t chunkSize, AllowedServer server);

}  // namespace Tumbra::Https::detail
