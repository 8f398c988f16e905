#pragma once

#include <ostream>

#include "core/export.h"
#include "core/shared/enums.h"

/// The output stream as stored (standard output unless the host set another;
/// null if it set null).
TM_API std::ostream* TmPrint();
/// The error stream as stored (standard error unless the host set another).
TM_API std::ostream* TmWarning();
/// A stream that discards everything.
TM_API std::ostream* TmDebug();

/// The stream of one logger and level; each flushed line is one record.
/// Levels past kCritical give the kInfo stream; a name without logger gets one.
TM_API std::ostream& TmLog(TmLoggingLevel level, TmLoggingName name);
/// The level of a logger; throws std::out_of_range when the name has none.
TM_API TmLoggingLevel TmGetLoggingLevel(TmLoggingName name);
/// Sets the level of every logger and the logging library's global level.
TM_API TmStatus TmSetLoggingLevel(TmLoggingLevel level);
/// Sets the level of one logger; kFailure when the name has no logger.
TM_API TmStatus TmSetLoggingLevel(TmLoggingLevel level, TmLoggingName name);

/// Loggers created afterwards and the default logger write to this stream,
/// which must stay valid while in use.
TM_API void TmSetLoggingOutStream(std::ostream* stream);
/// The stream TmWarning returns, which must stay valid while in use.
TM_API void TmSetLoggingErrorStream(std::ostream* stream);
