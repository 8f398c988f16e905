#include "core/api/logging.h"

#include "core/logging/loggers.h"
#include "core/logging/output_streams.h"

std::ostream* TmPrint() {
    return Tumbra::_TmPrint();
}

std::ostream* TmWarning() {
    return Tumbra::_TmWarning();
}

std::ostream* TmDebug() {
    return Tumbra::_TmDebug();
}

std::ostream& TmLog(TmLoggingLevel level, TmLoggingName name) {
    return Tumbra::Logging::log(level, name);
}

TmLoggingLevel TmGetLoggingLevel(TmLoggingName name) {
    return Tumbra::Logging::getLevel(name);
}

TmStatus TmSetLoggingLevel(TmLoggingLevel level) {
    return Tumbra::Logging::setLevel(level);
}

TmStatus TmSetLoggingLevel(TmLoggingLevel level, TmLoggingName name) {
    return Tumbra::Logging::setLevel(level, name);
}

void TmSetLoggingOutStream(std::ostream* stream) {
    Tumbra::setLoggingOutStream(stream);
}

void TmSetLoggingErrorStream(std::ostream* stream) {
    Tumbra::setLoggingErrorStream(stream);
}
