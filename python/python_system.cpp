#include "python/python_system.h"

#include <Python.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string_view>

#include "core/context/context_state.h"
#include "core/host/host_interface.h"
#include "core/logging/loggers.h"
#include "core/logging/output_streams.h"
#include "core/resources/resource_group.h"
#include "core/util/environment_variables.h"
#include "python/bindings/imgui_module.h"
#include "python/bindings/tumbrac.h"
#include "python/embedded/interpreter_lock.h"
#include "python/embedded/new_ref.h"
#include "python/embedded/python_embedded.h"
#include "python/python_host_state.h"

namespace Tumbra::PythonSystem {

namespace {

using PythonRAII::InterpreterLock;
using PythonRAII::PyNewRef;

/// The five entry functions as stubs; "main.py" replaces them (356 characters).
const std::string kScaffold =
    "\ndef setup():\n    \"\"\"Perform one-time setup, called during TmInit\"\"\"\n"
    "\ndef tick():\n    \"\"\"Call on modal operators and increment animation timer\"\"\"\n"
    "\ndef draw():\n    \"\"\"Pass immediate-mode commands to ImGui and Core\"\"\"\n"
    "\ndef flush():\n    \"\"\"Execute any deferred operators\"\"\"\n"
    "\ndef on_exit():\n    \"\"\"Do final clean up prior to Core being unloaded from "
    "memory\"\"\"\n";

/// The "Python" logger, made again should the loggers have been destroyed.
spdlog::logger& logger() {
    if (!Logging::get(TmLoggingName::kPython)) (void)Logging::create(TmLoggingName::kPython);
    return *Logging::get(TmLoggingName::kPython);
}

bool running() {
    if (PythonEmbedded::isRunning()) return true;
    logger().error("Tumbra Python is not running");
    return false;
}

/// How a logged run ended.
enum class Outcome {
    kRan,
    kErrored,  ///< a Python exception while running
    kFailed,   ///< a compile error, a file that cannot be opened or other misuse
};

/// Runs `body`, logging a failure as "Tumbra <what> errored" (a Python
/// exception, at error) or "Tumbra <what> failed" (anything else, at critical).
template <typename Body>
Outcome logged(std::string_view what, Body&& body) {
    try {
        body();
        return Outcome::kRan;
    } catch (const std::runtime_error& error) {
        logger().error("Tumbra {} errored: {}", what, error.what());
        return Outcome::kErrored;
    } catch (const std::exception& error) {
        logger().critical("Tumbra {} failed: {}", what, error.what());
        return Outcome::kFailed;
    }
}

TmStatus toStatus(Outcome outcome) {
    return outcome == Outcome::kRan ? TmStatus::kSuccess : TmStatus::kFailure;
}

void run(const std::string& code, const char* filename = PythonEmbedded::kStringFilename) {
    PyNewRef result(PythonEmbedded::exec(code, nullptr, nullptr, filename));
}

TmStatus execLogged(const std::string& code) {
    return toStatus(logged("exec", [&] { run(code); }));
}

/// Runs `call`, compiled once into `compiled`, as `exec` runs text.
TmStatus execCompiled(PythonEmbedded::CompiledSource& compiled, const std::string& call) {
    if (!running()) return TmStatus::kUninitialised;
    return toStatus(logged("exec", [&] {
        const char* filename = PythonEmbedded::kStringFilename;
        PyNewRef result(
            PythonEmbedded::exec(compiled.code(call, filename), nullptr, nullptr, filename));
    }));
}

/// The text of the last non-empty folder entry's "main.py" read, or empty. An
/// empty entry would read "main.py" from the working directory; it is skipped.
std::string readMainScript(const std::string& pythonPath) {
    std::string text;
    if (pythonPath.empty()) return text;
    for (const std::string& entry : PythonEmbedded::splitEnvPaths(pythonPath)) {
        if (entry.empty()) continue;
        std::ifstream file(std::filesystem::path(entry) / "main.py", std::ios::binary);
        if (!file) continue;
        logger().debug("Loading main.py from *disk* into globals..");
        text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    return text;
}

void onRuntimeExit() {
    logger().debug("Tumbra Python atexit called.");
}

}  // namespace

TmStatus init(const std::vector<std::string>& argv, LibraryCalls library) {
    logger().debug("{} Python {}.{} initialising...", "Tumbra", 3, 11);
    const std::string pythonPath = Environment::gPythonPath.value_or("");
    hostState().library = library;
    const ResourceGroup resources;
    PythonEmbedded::appendBuiltin("imgui", Bindings::PyInit_imgui);
    PythonEmbedded::appendBuiltin("tumbrac", Bindings::PyInit_tumbrac_embedded);
    if (!pythonPath.empty()) logger().info("Loading Python modules from disk @ {}", pythonPath);
    if (PythonEmbedded::init(pythonPath, argv, true, &getLoggingOutStream(),
                             &getLoggingErrorStream())) {
        logger().error("Failed to initialize {} Python.", "Tumbra");
        return TmStatus::kFailure;
    }
    logger().debug("{} Python initialised: {}", "Tumbra", Py_GetVersion());

    const Outcome importer = logged("exec", [&] {
        PythonEmbedded::loadModuleFromSource(resources.getString("tumbra_importer.py"),
                                             "tumbra_importer");
        run("import tumbra_importer; tumbra_importer.install()");
    });
    if (importer != Outcome::kRan) return TmStatus::kFailure;
    (void)execLogged(kScaffold);  // its result is not looked at

    std::string main = readMainScript(pythonPath);
    if (main.empty()) {
        logger().debug("Loading main.py from *resources* into globals..");
        main = resources.getString("main.py");
    }
    if (execLogged(main) != TmStatus::kSuccess) return TmStatus::kFailure;
    Py_AtExit(onRuntimeExit);
    (void)execLogged("import atexit; atexit.register(on_exit)");  // nor is this one
    return TmStatus::kSuccess;
}

TmStatus exec(const std::string& code) {
    if (!running()) return TmStatus::kUninitialised;
    return execLogged(code);
}

TmStatus execFile(const std::filesystem::path& path) {
    if (!running()) return TmStatus::kUninitialised;
    return toStatus(logged("execFile", [&] {
        // A NUL byte would cut the path short and open another file; it is shown as "\0".
        if (std::string shown = path.string(); shown.find('\0') != std::string::npos) {
            for (std::size_t at; (at = shown.find('\0')) != std::string::npos;)
                shown.replace(at, 1, "\\0");
            throw std::invalid_argument("Failed to open file: " + shown);
        }
        PythonEmbedded::execFile(path.c_str());
    }));
}

TmStatus execScript(const std::string& code, const std::string& name) {
    if (!running()) return TmStatus::kUninitialised;
    // A state that held kExecutingScript before the call keeps it.
    const bool wasExecuting = any(Scene::getContextState() & TmContextState::kExecutingScript);
    (void)Scene::setContextState(TmContextState::kExecutingScript);  // always kSuccess
    const Outcome outcome = logged("execScript", [&] {
        run(code, name.c_str());
        run("flush()");
    });
    if (outcome != Outcome::kFailed) {
        // The status is the script's, whatever the host answers.
        if (Host::Interface* host = Host::getInterface()) (void)host->flush();
    }
    if (!wasExecuting) (void)Scene::unsetContextState(TmContextState::kExecutingScript);
    return toStatus(outcome);
}

std::string eval(const std::string& expression, const std::string& globalScript) {
    if (!running()) return {};
    const InterpreterLock lock;
    PyObject* globals = PyEval_GetGlobals();
    logged("globalScript exec", [&] {
        PyNewRef result(
            PythonEmbedded::exec(globalScript, globals, nullptr, PythonEmbedded::kStringFilename));
    });
    std::string text;
    logged("expression eval", [&] {
        PyNewRef value(PythonEmbedded::eval(expression, globals, nullptr));
        text = PythonEmbedded::objToString(value.get());
    });
    return text;
}

int cli(int argc, char** argv) {
    if (!running()) return 1;
    int code = 1;
    logged("cli", [&] { code = PythonEmbedded::cli(argc, argv); });
    return code;
}

TmStatus update() {
    return execCompiled(hostState().tick, "tick()");
}

TmStatus draw() {
    return execCompiled(hostState().draw, "draw()");
}

TmStatus destroy() {
    if (PythonEmbedded::isRunning()) {
        // A code object outliving the runtime would crash.
        hostState().tick.clear();
        hostState().draw.clear();
        if (PythonEmbedded::destroy())
            logger().error("Failed to destroy Tumbra Python.");
        else
            logger().debug("Tumbra Python destroyed.");
    }
    releaseHostState();
    return TmStatus::kSuccess;
}

void quit(int returnCode) {
    // The call destroys the host's state with the library.
    if (void (*destroy)() = hostState().library.destroy) destroy();
    std::exit(returnCode);
}

TmStatus nextFrame() {
    TmStatus (*next)() = hostState().library.nextFrame;
    return next ? next() : TmStatus::kUninitialised;
}

const std::string& getBuffer() {
    return PythonEmbedded::getBuffer();
}

TmStatus clearBuffer() {
    return PythonEmbedded::clearBuffer() ? TmStatus::kSuccess : TmStatus::kFailure;
}

}  // namespace Tumbra::PythonSystem
