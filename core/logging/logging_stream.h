#pragma once

#include <ostream>
#include <sstream>

#include <spdlog/logger.h>

/// Collects text written to a logging stream; every flush sends what was
/// collected to one logger as one record of one level.
class TmLoggingStreamBuffer : public std::stringbuf {
public:
    TmLoggingStreamBuffer(spdlog::logger& logger, spdlog::level::level_enum level);

protected:
    /// Sends the collected text without its one trailing newline, when the
    /// logger takes this level (or keeps a backtrace), then empties the buffer.
    int sync() override;

private:
    spdlog::logger& mLogger;
    spdlog::level::level_enum mLevel;
};

/// An output stream of one logger and level: each flushed line becomes one
/// record (`<< std::endl` flushes). Text that is never flushed is never logged.
class TmLoggingStream : public std::ostream {
public:
    TmLoggingStream(spdlog::logger& logger, spdlog::level::level_enum level);

private:
    TmLoggingStreamBuffer mBuffer;
};
