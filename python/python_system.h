#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/shared/enums.h"

// The library's face of the embedded Python interpreter. Host thread only;
// after start-up that thread holds the interpreter lock. Every failure of a
// code run is logged on the "Python" logger and answered with kFailure (a
// Python exception at error, a compile error or other misuse at critical);
// the interpreter stays usable and its globals keep what ran before. A call
// that would run Python while the interpreter does not run answers
// kUninitialised (an empty text, 1) and logs an error.
namespace Tumbra::PythonSystem {

/// What scripts call of the library's start-up layer, which sits above this one.
struct LibraryCalls {
    void (*destroy)() = nullptr;        ///< `tumbrac.quit`, before it ends the process
    TmStatus (*nextFrame)() = nullptr;  ///< `tumbrac.nextFrame`
};

/// Starts the interpreter with the built-ins "imgui", "tumbrac" and "emb",
/// installs the script package's importer, runs the stub script and the entry
/// script "main.py": from the last folder of TUMBRA_PYTHON_PATH (as at load;
/// colon-separated, empty entries skipped) holding a non-empty one, else the
/// compiled-in one. kFailure when any step fails; a runtime that started
/// stays running.
TmStatus init(const std::vector<std::string>& argv, LibraryCalls library);

/// Runs source text in the globals of "__main__" (or of the executing frame).
TmStatus exec(const std::string& code);

/// Runs a file so, with `__file__` set to its path; kFailure when it cannot be opened.
TmStatus execFile(const std::filesystem::path& path);

/// Runs code compiled under `name` ("<string>" leaves `__file__` alone, any
/// other name sets it), then "flush()", then the host's `flush` (also after a
/// Python exception, not after a compile error), with kExecutingScript set
/// in the context state meanwhile.
TmStatus execScript(const std::string& code, const std::string& name);

/// Runs `globalScript`, then evaluates `expression` in the same globals; the
/// value as text (a `str` without quotes, else its repr); empty on failure.
/// Takes the interpreter lock itself.
std::string eval(const std::string& expression, const std::string& globalScript);

/// An interactive console on standard input until its end or SystemExit; the
/// exit code. The interpreter keeps running, and `destroy` then leaves
/// sys.stdout and sys.stderr as they are.
int cli(int argc, char** argv);

/// Executes "tick()"; once per frame.
TmStatus update();

/// Executes "draw()", as `exec` would; once per rendered frame.
TmStatus draw();

/// Finalises the interpreter, which runs the atexit handlers, then destroys
/// the host's state (python_host_state.h); kSuccess.
TmStatus destroy();

/// Destroys the library and ends the process with `returnCode`.
[[noreturn]] void quit(int returnCode);

/// The library's per-frame housekeeping, as TmMainNextFrame; kUninitialised
/// when start-up gave no such call.
TmStatus nextFrame();

/// The console buffer (sys.stdout and sys.stderr since the last clear).
const std::string& getBuffer();

/// Empties it: kSuccess when it held text, kFailure when it was empty.
TmStatus clearBuffer();

}  // namespace Tumbra::PythonSystem
