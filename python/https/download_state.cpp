#include "python/https/download_state.h"

#include <utility>

#include "python/https/host_log.h"

TmHttpsResponse::Impl::~Impl() {
    cancel = true;
    if (!worker.joinable()) return;
    if (worker.get_id() == std::this_thread::get_id())
        worker.detach();
    else
        worker.join();
}

void TmHttpsResponse::Impl::warn(std::string line) {
    const std::lock_guard lock(mutex);
    warnings.push_back(std::move(line));
}

void TmHttpsResponse::Impl::logWarnings() {
    std::vector<std::string> lines;
    {
        const std::lock_guard lock(mutex);
        lines.swap(warnings);
    }
    for (const std::string& line : lines) Tumbra::Https::detail::logWarning(line);
}
