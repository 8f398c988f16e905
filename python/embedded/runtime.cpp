#include "python/embedded/python_embedded.h"

#include <climits>
#include <cstdio>
#include <iostream>
#include <stdexcept>
#include <string_view>

#include "python/embedded/console_buffer.h"
#include "python/embedded/emb.h"
#include "python/embedded/new_ref.h"

// The runtime's configuration, start, command-line console and shut-down.
// The standard library is Debian's, below TUMBRA_PYTHON_HOME (the prefix of
// the interpreter the build found); the environment and the site folders are
// kept out.

namespace Tumbra::PythonEmbedded {

namespace {

using PythonRAII::PyNewRef;

/// Process-wide: the console buffer outlives the runtime; finalising does not clear it.
std::string gConsoleBuffer;
/// Set once the command-line console has run; the streams then stay as they
/// are. Process-wide: once set it stays set.
bool gIsCliMode = false;

/// Writes each text unchanged to `stream` (no newline, no flush), then into the buffer.
emb::WriteCallback sink(std::ostream& stream) {
    return [&stream](const std::string& text) {
        stream << text;
        Console::append(gConsoleBuffer, text);
    };
}

#if defined(__SANITIZE_ADDRESS__)
#define TUMBRA_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TUMBRA_ADDRESS_SANITIZER 1
#endif
#endif

/// Under AddressSanitizer the runtime allocates from the checked heap: its
/// objects are checked too, and the leak checker sees what the interpreter
/// still holds when a process ends without finalising it. False on failure.
bool preInitialise([[maybe_unused]] bool isolated) {
#ifdef TUMBRA_ADDRESS_SANITIZER
    PyPreConfig preconfig;
    PyPreConfig_InitPythonConfig(&preconfig);
    preconfig.allocator = PYMEM_ALLOCATOR_MALLOC;
    preconfig.isolated = isolated;
    preconfig.use_environment = !isolated;
    return !PyStatus_Exception(Py_PreInitialize(&preconfig));
#else
    return true;
#endif
}

/// Frees the configuration on every path.
struct ConfigGuard {
    PyConfig& config;
    ~ConfigGuard() { PyConfig_Clear(&config); }
};

/// Sets the argument vector, the isolation and the paths; false on failure,
/// with the reason written to `err`.
bool configure(PyConfig& config, const std::vector<std::string>& argv, bool isolated,
               std::ostream& err) {
    if (!argv.empty()) {
        std::vector<char*> arguments;
        for (const std::string& argument : argv)
            arguments.push_back(const_cast<char*>(argument.c_str()));
        if (PyStatus_Exception(PyConfig_SetBytesArgv(
                &config, static_cast<Py_ssize_t>(arguments.size()), arguments.data()))) {
            err << "Embedded Python: Failed to set `config.argv`" << '\n';
            return false;
        }
    }
    if (isolated) {
        config.isolated = 1;
        config.use_environment = 0;
        config.site_import = 0;
        config.safe_path = 1;
        if (PyStatus_Exception(
                PyConfig_SetBytesString(&config, &config.home, TUMBRA_PYTHON_HOME))) {
            err << "Embedded Python: Failed to set `config.home`: " << TUMBRA_PYTHON_HOME << '\n';
            return false;
        }
    } else {
        config.use_frozen_modules = 0;
    }
    if (PyStatus_Exception(
            PyConfig_SetBytesString(&config, &config.program_name, TUMBRA_PYTHON_PROGRAM))) {
        err << "Embedded Python: Failed to set `config.program_name`: " << TUMBRA_PYTHON_PROGRAM
            << '\n';
        return false;
    }
    return true;
}

/// Appends every non-empty entry to sys.path, in order. An empty entry would
/// stand for the working directory, undoing `safe_path`; it is skipped.
void appendSysPaths(const std::string& pythonPath) {
    PyObject* sysPath = PySys_GetObject("path");
    for (const std::string& entry : splitEnvPaths(pythonPath)) {
        if (entry.empty()) continue;
        PyNewRef text(
            PyUnicode_DecodeFSDefaultAndSize(entry.data(), static_cast<Py_ssize_t>(entry.size())));
        if (!text || !sysPath || PyList_Append(sysPath, text.get()) < 0) PyErr_Clear();
    }
}

/// The console of `cli`: runs in the globals of "__main__" and leaves its exit
/// code in `result` as the command-line main would give it.
constexpr const char* kConsole = R"(import code, sys
result = 0
try:
    code.interact(banner="", local=sys.modules["__main__"].__dict__, exitmsg="")
except SystemExit as exit:
    if isinstance(exit.code, int):
        result = exit.code
    elif exit.code is not None:
        print(exit.code, file=sys.stderr)
        result = 1
)";

}  // namespace

void appendBuiltin(const char* name, PyObject* (*initFunction)()) {
    PyImport_AppendInittab(name, initFunction);
}

bool init(const std::string& pythonPath, const std::vector<std::string>& argv, bool isolated,
          std::ostream* out, std::ostream* err) {
    std::ostream& output = out ? *out : std::cout;
    std::ostream& errors = err ? *err : std::cerr;
    appendBuiltin("emb", emb::PyInit_emb);

    if (!preInitialise(isolated)) {
        errors << "Embedded Python: Failed to init" << '\n';
        return true;
    }
    PyConfig config;
    PyConfig_InitPythonConfig(&config);
    {
        ConfigGuard guard{config};
        if (!configure(config, argv, isolated, errors)) return true;
        if (PyStatus_Exception(Py_InitializeFromConfig(&config))) {
            errors << "Embedded Python: Failed to init" << '\n';
            return true;
        }
    }

    PyNewRef embModule(PyImport_ImportModule("emb"));
    if (!embModule) {
        PyErr_Clear();
        errors << "Embedded Python: Failed to import emb" << '\n';
        return true;
    }
    emb::set_stdout(sink(output));
    emb::set_stderr(sink(errors));
    if (!pythonPath.empty()) appendSysPaths(pythonPath);
    try {
        PyNewRef result(
            exec("import sys;sys.dont_write_bytecode = True", nullptr, nullptr, kStringFilename));
    } catch (const std::exception& error) {
        errors << error.what() << '\n';
        return true;
    }
    return false;
}

bool isRunning() {
    return Py_IsInitialized() != 0;
}

bool destroy() {
    if (!gIsCliMode) {
        emb::reset_stdout();
        emb::reset_stderr();
    }
    return Py_FinalizeEx() != 0;
}

int cli(int argc, char** argv) {
    PyNewRef arguments(PyList_New(0));
    for (int i = 0; i < argc; ++i) {
        wchar_t* decoded = Py_DecodeLocale(argv[i], nullptr);
        if (!decoded) {
            std::fputs("Fatal error: cannot decode argument\n", stderr);
            return 1;
        }
        PyNewRef argument(PyUnicode_FromWideChar(decoded, -1));
        PyMem_RawFree(decoded);
        if (!argument || PyList_Append(arguments.get(), argument.get()) < 0) {
            PyErr_Clear();
            std::fputs("Fatal error: cannot decode argument\n", stderr);
            return 1;
        }
    }
    gIsCliMode = true;
    PySys_SetObject("argv", arguments.get());
    PyNewRef scope(PyDict_New());
    PyNewRef result(exec(kConsole, scope.get(), nullptr, "<console>"));
    const long code = PyLong_AsLong(PyDict_GetItemString(scope.get(), "result"));
    if (PyErr_Occurred() || code < INT_MIN || code > INT_MAX) {
        PyErr_Clear();
        return 1;
    }
    return static_cast<int>(code);
}

const std::string& getBuffer() {
    return gConsoleBuffer;
}

bool clearBuffer() {
    if (gConsoleBuffer.empty()) return false;
    gConsoleBuffer.clear();
    return true;
}

}  // namespace Tumbra::PythonEmbedded
