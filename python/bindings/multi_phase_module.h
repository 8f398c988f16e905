#pragma once

#include <Python.h>
#include <pybind11/pybind11.h>

namespace Tumbra::Bindings {

/// The body of a built-in module: fills the module object it is given.
using ModuleBody = void (*)(pybind11::module_& module);

/// Runs a module body as the execution step of multi-phase initialisation:
/// prepares the binding library's per-interpreter state, then runs `body`.
/// A Python error raised by the body becomes ImportError "Encountered an
/// error while initializing the extension." with the error as its cause; any
/// other std::exception becomes ImportError with its text. 0, or -1 with the
/// ImportError set.
int execModuleBody(PyObject* module, ModuleBody body) noexcept;

/// The definition of a built-in module with multi-phase initialisation. The
/// module takes its name from the table of built-ins; `definitionName` names
/// the definition only. One static instance per module.
template <ModuleBody Body>
class MultiPhaseModule {
public:
    explicit MultiPhaseModule(const char* definitionName) {
        definition_.m_base = PyModuleDef_HEAD_INIT;
        definition_.m_name = definitionName;
        definition_.m_size = 0;
        definition_.m_slots = slots_;
    }
    MultiPhaseModule(const MultiPhaseModule&) = delete;
    MultiPhaseModule& operator=(const MultiPhaseModule&) = delete;

    /// What the module-creation entry returns.
    PyObject* init() { return PyModuleDef_Init(&definition_); }

private:
    static int exec(PyObject* module) { return execModuleBody(module, Body); }

    PyModuleDef_Slot slots_[2] = {{Py_mod_exec, reinterpret_cast<void*>(&exec)}, {0, nullptr}};
    PyModuleDef definition_{};
};

}  // namespace Tumbra::Bindings
