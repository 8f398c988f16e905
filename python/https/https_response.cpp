#include "python/https/https_response.h"

#include <utility>

#include "core/debug/assert.h"
#include "python/https/download_state.h"

TmHttpsResponse::TmHttpsResponse(std::shared_ptr<Impl> impl) : mImpl(std::move(impl)) {
    TM_ASSERT(mImpl, "a response always has a download");
}

bool TmHttpsResponse::ready() const {
    mImpl->logWarnings();
    return mImpl->ready;
}

long TmHttpsResponse::status() const {
    mImpl->logWarnings();
    return static_cast<long>(mImpl->status);
}

std::size_t TmHttpsResponse::contentLength() const {
    mImpl->logWarnings();
    return static_cast<std::size_t>(mImpl->contentLength);
}

std::optional<std::vector<std::uint8_t>> TmHttpsResponse::poll() {
    mImpl->logWarnings();
    const std::lock_guard lock(mImpl->mutex);
    if (mImpl->chunks.empty()) return std::nullopt;
    std::vector<std::uint8_t> chunk = std::move(mImpl->chunks.front());
    mImpl->chunks.pop_front();
    return chunk;
}

bool TmHttpsResponse::exhausted() const {
    mImpl->logWarnings();
    const std::lock_guard lock(mImpl->mutex);
    return mImpl->done && mImpl->chunks.empty();
}
