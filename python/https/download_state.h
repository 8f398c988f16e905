#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "python/https/https_response.h"

/// One download, shared by its worker thread and the response handles. The
/// worker writes `status` and `contentLength` before setting `ready`; the
/// queues are touched under `mutex` alone.
struct TmHttpsResponse::Impl {
    std::atomic<std::int64_t> status{0};           ///< HTTP status; 500 after a failure without one
    std::atomic<std::uint64_t> contentLength{0};   ///< announced body length in bytes, 0: none
    std::atomic<bool> ready{false};                ///< the request has completed
    std::deque<std::vector<std::uint8_t>> chunks;  ///< body chunks not yet taken, oldest first
    std::mutex mutex;
    std::atomic<bool> done{false};    ///< the worker has finished, after queuing its last chunk
    std::atomic<bool> cancel{false};  ///< nobody waits for the download any more: stop
    std::thread worker;
    std::vector<std::string> warnings;  ///< the worker's log lines, for the host's thread

    /// Sets `cancel`, then joins the worker, or detaches it when the worker
    /// itself lets go of the last reference.
    ~Impl();

    /// Worker: queues a line to log at warning level.
    void warn(std::string line);

    /// Host thread: logs the lines queued so far, oldest first.
    void logWarnings();
};
