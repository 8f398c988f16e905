#pragma once

#include <ostream>

// The process-wide plain message streams. The pointers are stored as given:
// a caller must keep a stream valid while it is in use.
namespace Tumbra {

/// The output stream, or standard output when it is null.
std::ostream& getLoggingOutStream();

/// The error stream, or standard error when it is null.
std::ostream& getLoggingErrorStream();

/// Stores the output stream that new loggers and `_TmPrint` use, and installs
/// a new default logger of the logging library, "Tumbra", writing to it.
/// Loggers that exist already keep their stream.
void setLoggingOutStream(std::ostream* stream);

/// Stores the error stream that `_TmWarning` returns; nothing else.
void setLoggingErrorStream(std::ostream* stream);

/// The output stream as stored (standard output at load; null if set so).
std::ostream* _TmPrint();

/// The error stream as stored (standard error at load; null if set so).
std::ostream* _TmWarning();

/// The debug stream: one that discards everything, unless a test installed
/// another with `setDebugStream`.
std::ostream* _TmDebug();

/// For tests: makes `_TmDebug` return this stream (null restores the
/// discarding one). The library itself never calls it.
void setDebugStream(std::ostream* stream);

}  // namespace Tumbra
