#include "python/bindings/host/python_host_interface.h"

namespace Tumbra::Bindings {

TmStatus PythonHostInterface::requestFile(std::string& fname, bool existing) {
    const PythonRAII::InterpreterLock lock;
    const pybind11::object result = callMethod("requestFile", fname, existing);
    TmStatus status = TmStatus::kSuccess;
    if (pybind11::isinstance<pybind11::str>(result))
        fname = result.cast<std::string>();
    else
        status = result.cast<TmStatus>();
    return status == TmStatus::kSuccess && fname.empty() ? TmStatus::kIgnored : status;
}

}  // namespace Tumbra::Bindings
