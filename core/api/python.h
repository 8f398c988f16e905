#pragma once

#include <filesystem>
#include <string>

#include "core/export.h"
#include "core/shared/enums.h"

// The embedded Python interpreter (Tumbra::PythonSystem). Failures of the
// code run are logged on the "Python" logger and answered with kFailure; the
// interpreter stays usable. Before TmInit has started it, and after TmDestroy,
// every call that runs Python answers kUninitialised (an empty text, 1).

/// Runs source text in the globals of "__main__".
TM_API TmStatus TmExecutePython(const std::string& code);

/// Runs a file so, with `__file__` set to its path; kFailure when it cannot be opened.
TM_API TmStatus TmExecutePythonFile(const std::filesystem::path& path);

/// Runs code compiled under `name` (any name but "<string>" becomes
/// `__file__`), then the script layer's "flush()" and the host's `flush`, with
/// kExecutingScript set meanwhile.
TM_API TmStatus TmExecutePythonScript(const std::string& code, const std::string& name);

/// Runs `globalScript`, then returns the value of `expression` as text (a
/// string without quotes, anything else as its repr); empty on failure.
TM_API std::string TmEvalPython(const std::string& expression, const std::string& globalScript);

/// An interactive console on standard input with sys.argv set to the
/// arguments, until the end of the input or SystemExit; its exit code. The
/// interpreter keeps running.
TM_API int TmPythonCli(int argc, char** argv);

/// What Python wrote to sys.stdout and sys.stderr since the last clear, in
/// write order; at most 4 MiB, the oldest text dropped first. The reference is
/// valid for the whole run.
TM_API const std::string& TmPythonGetBuffer();

/// Empties the console buffer: kSuccess when it held text, kFailure when it was empty.
TM_API TmStatus TmPythonClearBuffer();
