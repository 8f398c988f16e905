#include "core/logging/output_streams.h"

#include <iostream>
#include <memory>

#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include "core/logging/null_stream.h"

namespace Tumbra {

namespace {

// Process-wide: the streams the host names for every logger, before start-up too.
std::ostream* outStream = &std::cout;
std::ostream* errorStream = &std::cerr;
NullStream nullStream;
std::ostream* debugStream = &nullStream;

}  // namespace

std::ostream& getLoggingOutStream() {
    return outStream ? *outStream : std::cout;
}

std::ostream& getLoggingErrorStream() {
    return errorStream ? *errorStream : std::cerr;
}

void setLoggingOutStream(std::ostream* stream) {
    outStream = stream;
    auto sink = std::make_shared<spdlog::sinks::ostream_sink_st>(getLoggingOutStream(), false);
    spdlog::set_default_logger(std::make_shared<spdlog::logger>("Tumbra", std::move(sink)));
}

void setLoggingErrorStream(std::ostream* stream) {
    errorStream = stream;
}

std::ostream* _TmPrint() {
    return outStream;
}

std::ostream* _TmWarning() {
    return errorStream;
}

std::ostream* _TmDebug() {
    return debugStream;
}

void setDebugStream(std::ostream* stream) {
    debugStream = stream ? stream : &nullStream;
}

}  // namespace Tumbra
