#include "python/bindings/log_level.h"

#include "python/bindings/casters.h"

namespace Tumbra::Bindings {

namespace py = pybind11;

void defineLogLevel() {
    if (enumClass<TmLoggingLevel>().pythonClass()) return;
    // The module object of "tumbrac.logging" in sys.modules, the same one the
    // root later attaches as `tumbrac.logging`.
    auto module = py::reinterpret_borrow<py::module_>(PyImport_AddModule("tumbrac.logging"));
    if (!module) throw py::error_already_set();
    using E = TmLoggingLevel;
    defineEnum<E>(module, "LogLevel",
                  {{"kTrace", E::kTrace},
                   {"kDebug", E::kDebug},
                   {"kInfo", E::kInfo},
                   {"kWarning", E::kWarning},
                   {"kError", E::kError},
                   {"kCritical", E::kCritical},
                   {"kOff", E::kOff}});
}

}  // namespace Tumbra::Bindings
