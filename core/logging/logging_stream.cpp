#include "core/logging/logging_stream.h"

#include <string>

TmLoggingStreamBuffer::TmLoggingStreamBuffer(spdlog::logger& logger,
                                             spdlog::level::level_enum level)
    : std::stringbuf(std::ios_base::in | std::ios_base::out), mLogger(logger), mLevel(level) {}

int TmLoggingStreamBuffer::sync() {
    std::string text = str();
    if (text.ends_with('\n')) text.pop_back();
    if (mLogger.should_log(mLevel) || mLogger.should_backtrace())
        mLogger.log(mLevel, spdlog::string_view_t(text));
    str("");
    return 0;
}

// The base is built before the buffer member, so it gets the buffer afterwards.
TmLoggingStream::TmLoggingStream(spdlog::logger& logger, spdlog::level::level_enum level)
    : std::ostream(nullptr), mBuffer(logger, level) {
    rdbuf(&mBuffer);
}
