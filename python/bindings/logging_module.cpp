#include "python/bindings/logging_module.h"

#include <string>

#include "core/logging/loggers.h"
#include "python/bindings/casters.h"
#include "python/bindings/log_level.h"

namespace Tumbra::Bindings::logging {

namespace py = pybind11;

namespace {

/// One record of `message` on that logger and level: the stream takes the
/// text and its newline, and hands it on when flushed.
void log(TmLoggingLevel level, TmLoggingName logger, const std::string& message) {
    Logging::log(level, logger) << message << '\n' << std::flush;
}

template <TmLoggingLevel level>
void logDefault(const std::string& message) {
    log(level, TmLoggingName::kDefault, message);
}

void defineLogName(py::module_& module) {
    // The renderer's logger has no member.
    using E = TmLoggingName;
    defineEnum<E>(module, "LogName",
                  {{"kDefault", E::kDefault},
                   {"kScene", E::kScene},
                   {"kSolver", E::kSolver},
                   {"kMarker", E::kMarker},
                   {"kEvaluation", E::kEvaluation},
                   {"kDG", E::kDG},
                   {"kProperties", E::kProperties},
                   {"kManipulatorSystem", E::kManipulatorSystem},
                   {"kPhysicsSystem", E::kPhysicsSystem},
                   {"kHost", E::kHost},
                   {"kPython", E::kPython},
                   {"kAnimSystem", E::kAnimSystem}});
}

}  // namespace

void init(py::module_& root) {
    py::module_ module = root.def_submodule("logging", "Logging module");
    module.def("getLevel", &Logging::getLevel, py::arg("logger"), "");
    module.def(
        "setLevel", [](TmLoggingLevel level) { return Logging::setLevel(level); }, py::arg("level"),
        "");
    module.def(
        "setLevelName",
        [](TmLoggingLevel level, TmLoggingName logger) { return Logging::setLevel(level, logger); },
        py::arg("level"), py::arg("logger"), "");
    module.def("log", &log, py::arg("level"), py::arg("logger"), py::arg("message"), "");
    module.def("trace", &logDefault<TmLoggingLevel::kTrace>);
    module.def("debug", &logDefault<TmLoggingLevel::kDebug>);
    module.def("info", &logDefault<TmLoggingLevel::kInfo>);
    module.def("warning", &logDefault<TmLoggingLevel::kWarning>);
    module.def("error", &logDefault<TmLoggingLevel::kError>);
    module.def("critical", &logDefault<TmLoggingLevel::kCritical>);
    // Made before the functions when the host module needed it first.
    defineLogLevel();
    defineLogName(module);
}

}  // namespace Tumbra::Bindings::logging
