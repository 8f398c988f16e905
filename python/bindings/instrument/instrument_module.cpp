#include "python/bindings/instrument/instrument_module.h"

#include <memory>
#include <string>

#include "python/bindings/binding_state.h"
#include "python/bindings/casters.h"
#include "python/bindings/instrument/instrument_table.h"
#include "python/bindings/instrument/py_instrument.h"

namespace Tumbra::Bindings::instrument {

namespace py = pybind11;

namespace {

using Base = TmInstrumentBase;
using Event = TmInstrumentEvent;

/// Called from Python, the operations run the base's behaviour (kIgnored),
/// never an override: a subclass's method may call them without recursing.
void defineInstrument(py::module_& m) {
    py::class_<Base, PyTmInstrument>(m, "Instrument")
        .def(py::init<>(), "Constructor")
        .def_readwrite("name", &Base::name)
        .def_readwrite("icon", &Base::icon)
        .def("noteSetup", [](const Base& self, Event event) { return self.Base::noteSetup(event); })
        .def("noteTeardown",
             [](const Base& self, Event event) { return self.Base::noteTeardown(event); })
        .def("noteOn", [](const Base& self, Event event) { return self.Base::noteOn(event); })
        .def("noteOff", [](const Base& self, Event event) { return self.Base::noteOff(event); })
        .def("valueChange",
             [](const Base& self, Event event) { return self.Base::valueChange(event); })
        .def("reset", [](const Base& self, Event event) { return self.Base::reset(event); });
}

void defineRegistration(py::module_& m, const std::shared_ptr<InstrumentTable>& table) {
    m.def(
        "ls", [table] { return table->ls(); }, "Return all registered instruments");
    m.def(
        "find", [table](const std::string& name) { return table->find(name); },
        "Return instrument registered as `name` if any");
    m.def(
        "register",
        [table](const std::string& name, Base& instrument) {
            // The object that holds the instrument, which the table keeps.
            py::object object = py::cast(&instrument, py::return_value_policy::reference);
            return table->add(name, instrument, std::move(object));
        },
        py::arg("name"), py::arg("object").none(false), py::pos_only(),
        "Register instrument by `name`");
    m.def(
        "unregister", [table](const std::string& name) { return table->remove(name); },
        "Remove registered instrument by `name`");
}

}  // namespace

void init(py::module_& root) {
    py::module_ m = root.def_submodule("instrument", "");
    defineInstrument(m);
    const auto table = std::make_shared<InstrumentTable>();
    // The registered objects go before the interpreter ends.
    onRelease([table] { table->clear(); });
    defineRegistration(m, table);
}

}  // namespace Tumbra::Bindings::instrument
