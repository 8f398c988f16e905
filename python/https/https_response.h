#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/export.h"

/// The handle of one background download of Tumbra::Https::get. Copies share
/// the download. Poll `ready` until true, read `status` and `contentLength`,
/// then `poll` until `exhausted`. When the last copy goes the download is
/// cancelled: the worker stops at its next chunk, and the drop does not wait
/// for it. Host thread only: the accessors also log what the worker reported.
class TM_API TmHttpsResponse {
public:
    /// The download's state, shared with its worker thread.
    struct Impl;

    /// Takes a state that Tumbra::Https::get made; never null.
    explicit TmHttpsResponse(std::shared_ptr<Impl> impl);

    /// True once the request has completed, successfully or not.
    bool ready() const;

    /// The HTTP status, 0 before `ready`; 500 after a failure without one.
    long status() const;

    /// The body length the server announced, in bytes; 0 before `ready` or
    /// when it gave none.
    std::size_t contentLength() const;

    /// Takes the oldest body chunk not yet taken, or nothing when none waits.
    std::optional<std::vector<std::uint8_t>> poll();

    /// True when the worker has finished and every chunk was taken.
    bool exhausted() const;

private:
    std::shared_ptr<Impl> mImpl;
};
