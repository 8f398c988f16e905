#include "python/bindings/events/handlers.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "python/bindings/binding_state.h"
#include "python/bindings/events/native_handlers.h"

namespace Tumbra::Bindings {

namespace py = pybind11;

namespace {

py::module_ handlersModule() {
    return py::module_::import("tumbrac").attr("handlers");
}

}  // namespace

Handlers::Handlers() {
    for (py::list& list : mLists) list = py::list();
}

namespace Events {

Handlers& getHandlers() {
    std::unique_ptr<Handlers>& lists = bindingState().handlers;
    if (!lists) lists = std::make_unique<Handlers>();
    return *lists;
}

Handlers* handlers() {
    const BindingState* state = findBindingState();
    return state ? state->handlers.get() : nullptr;
}

void init() {
    Handlers& lists = getHandlers();
    py::module_ module = handlersModule();
    for (std::size_t i = 0; i < kHandlerListCount; ++i)
        module.attr(kHandlerNames[i]) = lists[static_cast<HandlerList>(i)];
    connectNativeHandlers();
}

void destroy() {
    BindingState* state = findBindingState();
    if (!state || !state->handlers) return;
    py::module_ module = handlersModule();
    for (const char* name : kHandlerNames)
        if (py::hasattr(module, name)) module.attr("__delattr__")(name);
    state->handlers.reset();
}

}  // namespace Events

namespace events {

void init(py::module_& root) {
    py::module_ module =
        root.def_submodule("handlers", "Handlers module: Call `tumbrac.install()` before you use.");
    module.def("__getattr__", [](const std::string& name) -> py::object {
        if (name.rfind("__", 0) == 0) return py::none();
        throw std::runtime_error("Unknown handler '" + name +
                                 "', have you called `tumbrac.install()`?");
    });
}

}  // namespace events

}  // namespace Tumbra::Bindings
