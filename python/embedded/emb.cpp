#include "python/embedded/emb.h"

#include <exception>
#include <utility>

namespace Tumbra::emb {

namespace {

/// An emb.Stdout or emb.Stderr instance. Made by the generic allocation,
/// which zero-fills it, so a new instance has no callback.
struct Capture {
    PyObject_HEAD WriteCallback* write;
};

PyObject* write(PyObject* self, PyObject* args) {
    const WriteCallback* callback = reinterpret_cast<Capture*>(self)->write;
    if (!callback || !*callback) return PyLong_FromLong(0);
    PyObject* text = nullptr;
    if (!PyArg_ParseTuple(args, "U", &text)) return nullptr;
    Py_ssize_t size = 0;
    const char* utf8 = PyUnicode_AsUTF8AndSize(text, &size);
    if (!utf8) return nullptr;
    try {
        (*callback)(std::string(utf8, static_cast<std::size_t>(size)));
    } catch (const std::exception& error) {
        PyErr_SetString(PyExc_RuntimeError, error.what());
        return nullptr;
    }
    return PyLong_FromSsize_t(size);
}

PyObject* nothing(PyObject*, PyObject*) {
    Py_RETURN_NONE;
}

void dealloc(PyObject* self) {
    delete reinterpret_cast<Capture*>(self)->write;
    Py_TYPE(self)->tp_free(self);
}

// The method tables, types and module definition are process-wide: the
// runtime keeps pointers to them for the process.
PyMethodDef gStdoutMethods[] = {
    {"write", write, METH_VARARGS, "sys.stdout.write"},
    {"flush", nothing, METH_NOARGS, "sys.stdout.flush"},
    {"isatty", nothing, METH_NOARGS, "sys.stdout.isatty"},
    {nullptr, nullptr, 0, nullptr},
};

// isatty is the function of Stdout, with its docstring.
PyMethodDef gStderrMethods[] = {
    {"write", write, METH_VARARGS, "sys.stderr.write"},
    {"flush", nothing, METH_NOARGS, "sys.stderr.flush"},
    {"isatty", nothing, METH_NOARGS, "sys.stdout.isatty"},
    {nullptr, nullptr, 0, nullptr},
};

PyTypeObject makeType(const char* name, const char* doc, PyMethodDef* methods) {
    PyTypeObject type{};
    Py_SET_REFCNT(&type.ob_base.ob_base, 1);
    type.tp_name = name;
    type.tp_basicsize = sizeof(Capture);
    type.tp_flags = Py_TPFLAGS_DEFAULT;
    type.tp_doc = doc;
    type.tp_methods = methods;
    type.tp_dealloc = dealloc;
    type.tp_new = PyType_GenericNew;
    return type;
}

PyTypeObject gStdoutType = makeType("emb.StdoutType", "emb.Stdout objects", gStdoutMethods);
PyTypeObject gStderrType = makeType("emb.StderrType", "emb.Stderr objects", gStderrMethods);

PyModuleDef makeModule() {
    PyModuleDef module{};
    module.m_base = PyModuleDef_HEAD_INIT;
    module.m_name = "emb";
    module.m_size = -1;
    return module;
}

PyModuleDef gModule = makeModule();

/// One of the two captured streams; process-wide like the runtime they belong
/// to, which starts once per process.
struct Stream {
    const char* sysName;  ///< "stdout" or "stderr"
    PyTypeObject* type;
    PyObject* capture = nullptr;  ///< owned; null while not installed
    PyObject* saved = nullptr;    ///< owned; the stream found at the first installation
};

Stream gStdout{"stdout", &gStdoutType};
Stream gStderr{"stderr", &gStderrType};

void install(Stream& stream, WriteCallback callback) {
    if (!stream.capture) {
        PyObject* current = PySys_GetObject(stream.sysName);
        Py_XINCREF(current);
        Py_XSETREF(stream.saved, current);
        stream.capture = PyType_GenericNew(stream.type, nullptr, nullptr);
        if (!stream.capture) return;
    }
    auto* capture = reinterpret_cast<Capture*>(stream.capture);
    delete std::exchange(capture->write, new WriteCallback(std::move(callback)));
    PySys_SetObject(stream.sysName, stream.capture);
}

void reset(Stream& stream) {
    if (stream.saved) PySys_SetObject(stream.sysName, stream.saved);
    Py_CLEAR(stream.capture);
}

bool addType(PyObject* module, const char* name, PyTypeObject* type) {
    Py_INCREF(type);
    if (PyModule_AddObject(module, name, reinterpret_cast<PyObject*>(type)) == 0) return true;
    Py_DECREF(type);
    return false;
}

}  // namespace

PyObject* PyInit_emb() {
    // A new runtime: objects of an earlier one are gone with it.
    for (Stream* stream : {&gStdout, &gStderr}) stream->capture = stream->saved = nullptr;
    PyObject* module = PyModule_Create(&gModule);
    if (!module || PyType_Ready(&gStderrType) < 0 || PyType_Ready(&gStdoutType) < 0 ||
        !addType(module, "Stdout", &gStdoutType) || !addType(module, "Stderr", &gStderrType)) {
        Py_XDECREF(module);
        return nullptr;
    }
    return module;
}

void set_stdout(WriteCallback callback) {
    install(gStdout, std::move(callback));
}

void set_stderr(WriteCallback callback) {
    install(gStderr, std::move(callback));
}

void reset_stdout() {
    reset(gStdout);
}

void reset_stderr() {
    reset(gStderr);
}

}  // namespace Tumbra::emb
