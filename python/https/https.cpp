#include "python/https/https.h"

#include <memory>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "python/https/allowed_server.h"
#include "python/https/curl_request.h"
#include "python/https/download_state.h"
#include "python/https/download_worker.h"
#include "python/https/host_log.h"
#include "python/https/url_rules.h"

namespace Tumbra::Https {

namespace {

using Impl = TmHttpsResponse::Impl;

// Host thread only. Process-wide: the downloads of every caller, so that
// shutdown cancels them all, and no download starts after it.
std::vector<std::weak_ptr<Impl>> gDownloads;
bool gShutDown = false;

/// The handles' reference: its own count over the state, which cancels the
/// download when the last handle goes; the worker holds the state itself.
struct CancelOnLastHandle {
    std::shared_ptr<Impl> state;

    void operator()(Impl*) {
        state->cancel = true;
        state->logWarnings();
        state.reset();
    }
};

}  // namespace

TmHttpsResponse get(const std::string& url, std::size_t chunkSize) {
    if (gShutDown) throw std::runtime_error("HTTPS downloads are shut down");
    if (chunkSize == 0) throw std::invalid_argument("Chunk size must be at least 1");
    const detail::AllowedServer server = detail::allowedServer();
    std::string path = detail::parseAndValidateUrl(url, server.host);
    detail::initClient();

    auto state = std::make_shared<Impl>();
    try {
        state->worker =
            std::thread(detail::runDownload, state, url, std::move(path), chunkSize, server);
    } catch (const std::system_error& error) {
        throw std::system_error(error.code(), "thread constructor failed");
    }
    std::erase_if(gDownloads,
                  [](const std::weak_ptr<Impl>& download) { return download.expired(); });
    gDownloads.push_back(state);
    Impl* raw = state.get();
    return TmHttpsResponse(std::shared_ptr<Impl>(raw, CancelOnLastHandle{std::move(state)}));
}

void shutdown() {
    std::vector<std::shared_ptr<Impl>> running;
    for (const std::weak_ptr<Impl>& download : gDownloads)
        if (std::shared_ptr<Impl> state = download.lock()) running.push_back(std::move(state));
    gDownloads.clear();
    for (const std::shared_ptr<Impl>& state : running) state->cancel = true;
    for (const std::shared_ptr<Impl>& state : running) {
        if (state->worker.joinable()) state->worker.join();
        state->logWarnings();
    }
    detail::stopLogging();
    gShutDown = true;
}

}  // namespace Tumbra::Https
