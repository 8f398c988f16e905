#include "python/https/download_worker.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "python/https/curl_request.h"

namespace Tumbra::Https::detail {

namespace {

constexpr std::int64_t kFailureStatus = 500;

bool isSuccess(long status) {
    return status >= 200 && status <= 299;
}

/// Queues the body chunk by chunk, each as soon as it is cut, until cancelled.
void queueChunks(TmHttpsResponse::Impl& state, const std::vector<std::uint8_t>& body,
                 std::size_t chunkSize) {
    for (std::size_t offset = 0; offset < body.size() && !state.cancel;) {
        const std::size_t size = std::min(chunkSize, body.size() - offset);
        const auto begin = body.begin() + static_cast<std::ptrdiff_t>(offset);
        std::vector<std::uint8_t> chunk(begin, begin + static_cast<std::ptrdiff_t>(size));
        const std::lock_guard lock(state.mutex);
        state.chunks.push_back(std::move(chunk));
        offset += size;
    }
}

/// A failed download: status 500 unless one arrived, and no chunk.
void fail(TmHttpsResponse::Impl& state, const char* what) {
    if (!state.cancel) state.warn(std::string("HTTP GET failed: ") + what);
    std::int64_t none = 0;
    state.status.compare_exchange_strong(none, kFailureStatus);
}

}  // namespace

void runDownload(std::shared_ptr<TmHttpsResponse::Impl> state, std::string url, std::string path,
                 std::size_t chunkSize, AllowedServer server) {
    try {
        const HttpReply reply = requestGet(url, server, state->cancel);
        state->status = reply.status;
        state->contentLength = reply.contentLength;
        state->ready = true;
        if (!isSuccess(reply.status))
            state->warn("HTTP GET " + path + " returned status " + std::to_string(reply.status));
        queueChunks(*state, reply.body, chunkSize);
    } catch (const RequestFailure& failure) {
        // The failure as the client reported it, then with its reason.
        if (!state->cancel) state->warn("HTTP GET failed: " + failure.message());
        fail(*state, failure.what());
    } catch (const std::exception& failure) {
        fail(*state, failure.what());
    } catch (...) {
        fail(*state, "unknown exception");
    }
    state->ready = true;
    state->done = true;
}

}  // namespace Tumbra::Https::detail
