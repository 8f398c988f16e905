#pragma once

#include <Python.h>

#include <ostream>
#include <string>
#include <vector>

// A thin layer over the embedding interface of the Python runtime: its
// configuration and start, compiling and running source text, tracebacks and
// conversion of results to text. Host thread only, with the interpreter lock
// held once the runtime runs. Failures are thrown: std::runtime_error for a
// Python exception while running (its text carries the formatted traceback),
// std::logic_error for a compile error or a missing "__main__", and
// std::invalid_argument for a file that cannot be opened.
namespace Tumbra::PythonEmbedded {

/// The filename of code that comes from no file.
inline constexpr const char* kStringFilename = "<string>";

/// Registers a built-in module; only before `init`.
void appendBuiltin(const char* name, PyObject* (*initFunction)());

/// Configures and starts the runtime, with "emb" registered and sys.stdout and
/// sys.stderr captured: each write goes unchanged to `out` (`err`; null: the
/// process's standard output or error) and into the console buffer. Every
/// non-empty entry of the colon-separated `pythonPath` is appended to
/// sys.path. `isolated` keeps the environment and the site folders out. True
/// on failure, with the reason written to `err`.
bool init(const std::string& pythonPath, const std::vector<std::string>& argv, bool isolated,
          std::ostream* out, std::ostream* err);

/// True while the runtime runs.
bool isRunning();

/// Finalises the runtime, which runs the atexit handlers; the streams found
/// before the capture are put back first unless `cli` has run. True when
/// finalisation reported an error.
bool destroy();

/// Runs an interactive console on standard input with sys.argv set to the
/// arguments, until the end of the input (0) or SystemExit (its code). The
/// runtime keeps running. 1, running nothing, when an argument cannot be decoded.
int cli(int argc, char** argv);

/// Compiles and runs `code` as a file under `filename`; the result (a new
/// reference). Null `globals`: those of the executing Python frame, else of
/// "__main__", whose `__file__` is then set to `filename` unless it is "<string>".
PyObject* exec(const std::string& code, PyObject* globals, PyObject* locals, const char* filename);

/// Compiles `code` as a file under `filename`, as `exec` does; the code
/// object (a new reference).
PyObject* compile(const std::string& code, const char* filename);

/// Runs a code object from `compile` as `exec` runs its text.
PyObject* exec(PyObject* compiled, PyObject* globals, PyObject* locals, const char* filename);

/// Evaluates `expression` under "<string>"; the value (a new reference).
PyObject* eval(const std::string& expression, PyObject* globals, PyObject* locals);

/// Reads the file as text and runs it as `exec` does, with the path as filename.
void execFile(const char* path);

/// Makes a module named `name` from source text (without `__file__`) and enters
/// it in sys.modules; a module whose source raises is not entered.
void loadModuleFromSource(const std::string& source, const std::string& name);

/// The UTF-8 text of a `str`, or of the `repr()` of any other object.
std::string objToString(PyObject* object);

/// Splits at every ':' and keeps empty pieces: "a::b" gives "a", "", "b".
std::vector<std::string> splitEnvPaths(const std::string& text);

/// The console buffer: what was written to sys.stdout and sys.stderr since the
/// last clear, in write order, at most `Console::kCapacity` bytes (the oldest
/// text dropped first). Valid for the whole run.
const std::string& getBuffer();

/// Empties the console buffer; true when it held text.
bool clearBuffer();

}  // namespace Tumbra::PythonEmbedded
