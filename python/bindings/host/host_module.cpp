#include "python/bindings/host/host_module.h"

#include <stdexcept>
#include <string>

#include "python/bindings/binding_state.h"
#include "python/bindings/casters.h"
#include "python/bindings/host/python_host_interface.h"
#include "python/bindings/log_level.h"

namespace Tumbra::Bindings::host {

namespace py = pybind11;

namespace {

using ecs::entity;
using Host::Interface;

using InterfaceClass = py::class_<Interface, PythonHostInterface>;

/// TypeError for None: the library always has an interface.
void setInterface(const py::object& interface) {
    if (interface.is_none()) throw py::type_error("setInterface takes an Interface, not None");
    Interface* native = interface.cast<Interface*>();
    std::optional<py::list>& installed = bindingState().installedInterfaces;
    if (!installed) installed.emplace();
    installed->append(interface);
    Host::setInterface(native);
}

std::string requestFile(Interface& interface, bool existing) {
    std::string path;
    const TmStatus status = interface.requestFile(path, existing);
    if (status == TmStatus::kSuccess) return path;
    if (status == TmStatus::kIgnored) throw py::value_error("Cancelled");
    throw std::runtime_error("Unhandled error");
}

void defineScene(InterfaceClass& cls) {
    cls.def("getName", &Interface::getName)
        .def("getAbsoluteFrame", &Interface::getAbsoluteFrame)
        .def("setAbsoluteFrame", &Interface::setAbsoluteFrame, py::arg("frame"))
        .def("getRelativeFrame", &Interface::getRelativeFrame)
        .def("setRelativeFrame", &Interface::setRelativeFrame, py::arg("frame"))
        .def("newScene", &Interface::newScene, py::arg("force") = false)
        .def("openScene", &Interface::openScene, py::arg("fname"))
        .def("saveScene", &Interface::saveScene, py::arg("fname"))
        .def("ls", &Interface::ls)
        .def("clear", &Interface::clear)
        .def("flush", &Interface::flush)
        .def("requestFile", &requestFile, py::arg("existing") = true,
             "Request a file path from the host")
        .def("undo", &Interface::undo)
        .def("redo", &Interface::redo)
        .def("play", &Interface::play)
        .def("pause", &Interface::pause)
        .def("setPlaybackRange", &Interface::setPlaybackRange, py::arg("minFrame"),
             py::arg("maxFrame"), py::arg("startFrame"), py::arg("endFrame"))
        .def("getPlaybackRange", &Interface::getPlaybackRange)
        .def("setPlaybackRate", &Interface::setPlaybackRate, py::arg("hz"))
        .def("getPlaybackRate", &Interface::getPlaybackRate)
        .def("select", &Interface::select, py::arg("entity"), py::arg("append") = false)
        .def("setSelection", &Interface::setSelection, py::arg("selection"))
        .def("getSelection", &Interface::getSelection)
        .def("setCamera", &Interface::setCamera, py::arg("camera"))
        .def("getCamera", &Interface::getCamera)
        .def("copy", &Interface::copy)
        .def("paste", &Interface::paste, py::arg("keyframe"))
        .def("quit", &Interface::quit, py::arg("force"))
        .def("userEvent", &Interface::userEvent, py::arg("eventName"))
        .def("setParent", &Interface::setParent, py::arg("child"),
             py::arg("parent") = entity{ecs::null})
        .def("message", &Interface::message, py::arg("message"),
             py::arg("level") = TmLoggingLevel::kInfo)
        .def("create", &Interface::create, py::arg("arch"), py::arg("name"),
             py::arg("parent") = entity{ecs::null})
        .def("duplicate", &Interface::duplicate, py::arg("entity"))
        .def("connect", &Interface::connect, py::arg("src"), py::arg("srcProperty"), py::arg("dst"),
             py::arg("dstProperty"))
        .def("disconnect", &Interface::disconnect, py::arg("src"), py::arg("srcProperty"),
             py::arg("dst"), py::arg("dstProperty"))
        .def("assign", &Interface::assign, py::arg("member"), py::arg("of"))
        .def("remove", &Interface::remove, py::arg("entity"))
        .def("redraw", &Interface::redraw, py::arg("currentViewOnly") = false)
        .def("addProperty", &Interface::addProperty, py::arg("entity"), py::arg("name"),
             py::arg("type"))
        .def("getType", &Interface::getType, py::arg("entity"), py::arg("name"));
}

template <typename Getter>
void defineGetter(InterfaceClass& cls, const char* name, Getter getter) {
    cls.def(name, getter, py::arg("entity"), py::arg("name"));
}

template <typename Setter>
void defineSetter(InterfaceClass& cls, const char* name, Setter setter) {
    cls.def(name, setter, py::arg("entity"), py::arg("name"), py::arg("value"),
            py::arg("undoable") = false);
}

void defineProperties(InterfaceClass& cls) {
    defineGetter(cls, "getMatrix", &Interface::getMatrix);
    defineGetter(cls, "getColor", &Interface::getColor);
    defineGetter(cls, "getMesh", &Interface::getMesh);
    defineGetter(cls, "getTime", &Interface::getTime);
    defineGetter(cls, "getEntity", &Interface::getEntity);
    defineGetter(cls, "getReference", &Interface::getReference);
    defineGetter(cls, "getBoolean", &Interface::getBoolean);
    defineGetter(cls, "getInteger", &Interface::getInteger);
    defineGetter(cls, "getEnum", &Interface::getEnum);
    defineGetter(cls, "getField", &Interface::getField);
    defineGetter(cls, "getScalar", &Interface::getScalar);
    defineGetter(cls, "getScalar3", &Interface::getScalar3);
    defineGetter(cls, "getLinear", &Interface::getLinear);
    defineGetter(cls, "getLinear3", &Interface::getLinear3);
    defineGetter(cls, "getAngular", &Interface::getAngular);
    defineGetter(cls, "getAngular3", &Interface::getAngular3);
    defineGetter(cls, "getString", &Interface::getString);
    defineSetter(cls, "setMatrix", &Interface::setMatrix);
    defineSetter(cls, "setTime", &Interface::setTime);
    defineSetter(cls, "setMesh", &Interface::setMesh);
    defineSetter(cls, "setColor", &Interface::setColor);
    defineSetter(cls, "setEntity", &Interface::setEntity);
    defineSetter(cls, "setReference", &Interface::setReference);
    defineSetter(cls, "setBoolean", &Interface::setBoolean);
    defineSetter(cls, "setInteger", &Interface::setInteger);
    defineSetter(cls, "setEnum", &Interface::setEnum);
    defineSetter(cls, "setField", &Interface::setField);
    defineSetter(cls, "setScalar", &Interface::setScalar);
    defineSetter(cls, "setScalar3", &Interface::setScalar3);
    defineSetter(cls, "setLinear", &Interface::setLinear);
    defineSetter(cls, "setLinear3", &Interface::setLinear3);
    defineSetter(cls, "setAngular", &Interface::setAngular);
    defineSetter(cls, "setAngular3", &Interface::setAngular3);
    defineSetter(cls, "setString", &Interface::setString);
}

void defineOptions(InterfaceClass& cls) {
    cls.def("getIntegerOption", &Interface::getIntegerOption, py::arg("name"),
            py::arg("defaultValue") = 0)
        .def("getScalarOption", &Interface::getScalarOption, py::arg("name"),
             py::arg("defaultValue") = 0.0)
        .def("getBooleanOption", &Interface::getBooleanOption, py::arg("name"),
             py::arg("defaultValue") = false)
        .def("getStringOption", &Interface::getStringOption, py::arg("name"),
             py::arg("defaultValue") = std::string())
        .def("setIntegerOption", &Interface::setIntegerOption, py::arg("name"), py::arg("value"))
        .def("setScalarOption", &Interface::setScalarOption, py::arg("name"), py::arg("value"))
        .def("setBooleanOption", &Interface::setBooleanOption, py::arg("name"), py::arg("value"))
        .def("setStringOption", &Interface::setStringOption, py::arg("name"), py::arg("value"));
}

}  // namespace

void init(py::module_& root) {
    py::module_ module = root.def_submodule("host", "Host module");
    defineLogLevel();
    InterfaceClass cls(module, "Interface");
    cls.def(py::init<>());
    defineScene(cls);
    defineProperties(cls);
    defineOptions(cls);
    module.def("setInterface", &setInterface, py::arg("interface"));
    module.def(
        "getInterface", [] { return Host::getInterface(); }, py::return_value_policy::reference);
}

}  // namespace Tumbra::Bindings::host
