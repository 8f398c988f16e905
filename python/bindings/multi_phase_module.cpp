#include "python/bindings/multi_phase_module.h"

#include <exception>

namespace Tumbra::Bindings {

int execModuleBody(PyObject* module, ModuleBody body) noexcept {
    try {
        pybind11::detail::get_internals();
        auto object = pybind11::reinterpret_borrow<pybind11::module_>(module);
        body(object);
        return 0;
    } catch (pybind11::error_already_set& error) {
        pybind11::raise_from(error, PyExc_ImportError,
                             "Encountered an error while initializing the extension.");
    } catch (const std::exception& error) {
        PyErr_SetString(PyExc_ImportError, error.what());
    }
    return -1;
}

}  // namespace Tumbra::Bindings
