#include "python/embedded/python_embedded.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string_view>

#include "python/embedded/new_ref.h"

// Compiling and running source text, tracebacks and conversion to text.

namespace Tumbra::PythonEmbedded {

namespace {

using PythonRAII::PyNewRef;

/// The pending exception, normalised; taking it clears the error state.
struct FetchedError {
    PyNewRef type;
    PyNewRef value;
    PyNewRef traceback;
};

FetchedError fetchError() {
    PyObject* type = nullptr;
    PyObject* value = nullptr;
    PyObject* traceback = nullptr;
    PyErr_Fetch(&type, &value, &traceback);
    PyErr_NormalizeException(&type, &value, &traceback);
    return {PyNewRef(type), PyNewRef(value), PyNewRef(traceback)};
}

/// The UTF-8 text of a `str`; null when it is none (the error state cleared).
const char* utf8(PyObject* text, Py_ssize_t* size = nullptr) {
    const char* data =
        text && PyUnicode_Check(text) ? PyUnicode_AsUTF8AndSize(text, size) : nullptr;
    if (!data) PyErr_Clear();
    return data;
}

/// The text of the pending exception as `traceback.format_exception` gives
/// it, or a fixed answer saying what went wrong; the exception is consumed.
std::string fetchPythonTraceback() {
    const FetchedError error = fetchError();
    PyNewRef module(PyImport_ImportModule("traceback"));
    if (!module) {
        PyErr_Clear();
        return "Error importing traceback module.";
    }
    PyNewRef format(PyObject_GetAttrString(module.get(), "format_exception"));
    if (!format) {
        PyErr_Clear();
        return "Error accessing traceback.format_exception.";
    }
    if (!error.type || !error.value || !error.traceback) return "No active exception found.";
    PyNewRef lines(PyObject_CallFunctionObjArgs(format.get(), error.type.get(), error.value.get(),
                                                error.traceback.get(), nullptr));
    if (!lines) {
        PyErr_Clear();
        return "Error formatting traceback.";
    }
    PyNewRef separator(PyUnicode_FromString(""));
    PyNewRef joined(separator ? PyUnicode_Join(separator.get(), lines.get()) : nullptr);
    if (!joined) {
        PyErr_Clear();
        return "Error joining traceback.";
    }
    Py_ssize_t size = 0;
    const char* text = utf8(joined.get(), &size);
    if (!text || size == 0) return "Error converting traceback to string.";
    return std::string(text, static_cast<std::size_t>(size));
}

[[noreturn]] void throwPythonError() {
    throw std::runtime_error("Python eval error raised:\n" + fetchPythonTraceback());
}

/// `str(object)`, or `fallback` when that fails.
std::string strOr(PyObject* object, const char* fallback) {
    PyNewRef text(object ? PyObject_Str(object) : nullptr);
    const char* data = utf8(text.get());
    return data ? data : fallback;
}

/// An integer attribute, -1 when it is missing or not an integer.
long longAttribute(PyObject* object, const char* name) {
    PyNewRef value(PyObject_GetAttrString(object, name));
    const long number = value && PyLong_Check(value.get()) ? PyLong_AsLong(value.get()) : -1;
    PyErr_Clear();
    return number;
}

/// The source line of a syntax error without its line end, or "<no code>".
std::string sourceLine(PyObject* error) {
    PyNewRef text(PyObject_GetAttrString(error, "text"));
    const char* data = utf8(text.get());
    if (!data) return "<no code>";
    std::string line(data);
    if (!line.empty() && line.back() == '\n') line.pop_back();
    return line;
}

[[noreturn]] void throwCompileError(const char* filename) {
    const FetchedError error = fetchError();
    if (error.value && PyErr_GivenExceptionMatches(error.type.get(), PyExc_SyntaxError)) {
        PyObject* value = error.value.get();
        throw std::logic_error("Python compile error in " + std::string(filename) + " at line " +
                               std::to_string(longAttribute(value, "lineno")) + ", column " +
                               std::to_string(longAttribute(value, "offset")) + ":\n" +
                               sourceLine(value) + "\n" + strOr(value, "<no message>"));
    }
    throw std::logic_error("Python compile error: " + strOr(error.value.get(), "<unknown error>"));
}

/// The globals and locals `code` runs in (borrowed).
struct Scope {
    PyObject* globals;
    PyObject* locals;
};

Scope resolveScope(PyObject* globals, PyObject* locals, const char* filename) {
    if (globals) return {globals, locals ? locals : globals};
    globals = PyEval_GetGlobals();
    if (!globals) {
        // The interpreter made "__main__" as it started: it is looked up, not imported.
        PyObject* main = PyDict_GetItemString(PyImport_GetModuleDict(), "__main__");
        if (!main || !PyModule_Check(main)) {
            PyErr_Clear();
            throw std::logic_error("Failed to import __main__, possibly Python init failed.");
        }
        globals = PyModule_GetDict(main);  // kept alive by sys.modules
        if (!locals) locals = globals;
    }
    if (!locals) locals = PyEval_GetLocals();
    if (!locals) {
        PyErr_Clear();
        locals = globals;
    }
    if (std::string_view(filename) != kStringFilename) {
        PyNewRef file(PyUnicode_DecodeFSDefault(filename));
        if (!file || PyDict_SetItemString(globals, "__file__", file.get()) < 0) throwPythonError();
    }
    return {globals, locals};
}

/// The scope as resolveScope finds it, with "__builtins__" in its globals.
Scope runScope(PyObject* globals, PyObject* locals, const char* filename) {
    const Scope scope = resolveScope(globals, locals, filename);
    PyNewRef key(PyUnicode_FromString("__builtins__"));
    const int hasBuiltins = key ? PyDict_Contains(scope.globals, key.get()) : -1;
    if (hasBuiltins < 0 || (hasBuiltins == 0 && PyDict_SetItemString(scope.globals, "__builtins__",
                                                                     PyEval_GetBuiltins()) < 0)) {
        PyErr_Clear();
        throw std::logic_error("Failed to check globals __builtins__");
    }
    return scope;
}

void refuseNulBytes(const std::string& code) {
    // The compiler reads up to the first NUL byte, so such text would run cut short.
    if (code.find('\0') != std::string::npos)
        throw std::logic_error(
            "Python compile error: source code string cannot contain null bytes");
}

PyObject* compileText(const std::string& code, int mode, const char* filename) {
    PyObject* compiled = Py_CompileStringExFlags(code.c_str(), filename, mode, nullptr, -1);
    if (!compiled) throwCompileError(filename);
    return compiled;
}

PyObject* evalIn(PyObject* compiled, const Scope& scope) {
    PyObject* result = PyEval_EvalCode(compiled, scope.globals, scope.locals);
    if (!result) throwPythonError();
    return result;
}

PyObject* py_run(const std::string& code, int mode, PyObject* globals, PyObject* locals,
                 const char* filename) {
    refuseNulBytes(code);
    const Scope scope = runScope(globals, locals, filename);
    const PyNewRef compiled(compileText(code, mode, filename));
    return evalIn(compiled.get(), scope);
}

}  // namespace

PyObject* exec(const std::string& code, PyObject* globals, PyObject* locals, const char* filename) {
    return py_run(code, Py_file_input, globals, locals, filename);
}

PyObject* compile(const std::string& code, const char* filename) {
    refuseNulBytes(code);
    return compileText(code, Py_file_input, filename);
}

PyObject* exec(PyObject* compiled, PyObject* globals, PyObject* locals, const char* filename) {
    return evalIn(compiled, runScope(globals, locals, filename));
}

PyObject* eval(const std::string& expression, PyObject* globals, PyObject* locals) {
    return py_run(expression, Py_eval_input, globals, locals, kStringFilename);
}

void execFile(const char* path) {
    std::ifstream file(path);
    // A folder opens as a file but reads nothing.
    if (!file || std::filesystem::is_directory(path))
        throw std::invalid_argument("Failed to open file: " + std::string(path));
    std::string code;
    for (std::string line; std::getline(file, line);) code.append(line).push_back('\n');
    PyNewRef result(py_run(code, Py_file_input, nullptr, nullptr, path));
}

void loadModuleFromSource(const std::string& source, const std::string& name) {
    PyNewRef types(PyImport_ImportModule("types"));
    PyNewRef module(types ? PyObject_CallMethod(types.get(), "ModuleType", "s", name.c_str())
                          : nullptr);
    if (!module) throwPythonError();
    PyObject* dictionary = PyModule_GetDict(module.get());
    PyNewRef result(py_run(source, Py_file_input, dictionary, dictionary, name.c_str()));
    if (PyDict_SetItemString(PyImport_GetModuleDict(), name.c_str(), module.get()) < 0)
        throwPythonError();
}

std::string objToString(PyObject* object) {
    if (!object) throw std::runtime_error("py_to_utf8_string: null PyObject");
    Py_ssize_t size = 0;
    if (PyUnicode_Check(object)) {
        const char* text = utf8(object, &size);
        if (!text) throw std::runtime_error("PyUnicode_AsUTF8AndSize failed");
        return std::string(text, static_cast<std::size_t>(size));
    }
    PyNewRef repr(PyObject_Repr(object));
    if (!repr) {
        PyErr_Clear();
        throw std::runtime_error("PyObject_Repr failed");
    }
    const char* text = utf8(repr.get(), &size);
    if (!text) throw std::runtime_error("PyUnicode_AsUTF8AndSize(repr) failed");
    return std::string(text, static_cast<std::size_t>(size));
}

std::vector<std::string> splitEnvPaths(const std::string& text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t colon; (colon = text.find(':', start)) != std::string::npos; start = colon + 1)
        pieces.push_back(text.substr(start, colon - start));
    pieces.push_back(text.substr(start));
    return pieces;
}

}  // namespace Tumbra::PythonEmbedded
