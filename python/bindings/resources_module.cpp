#include "python/bindings/resources_module.h"

#include <string>

#include "core/resources/resource_group.h"
#include "python/bindings/casters.h"

namespace Tumbra::Bindings::resources {

namespace py = pybind11;

namespace {

/// The file of exactly this name; KeyError with the name when the group lacks it.
const Embedded::File& file(const std::string& name) {
    const Embedded::File* found = ResourceGroup().find(name);
    if (!found) throw py::key_error(name);
    return *found;
}

}  // namespace

void init(py::module_& root) {
    py::module_ module = root.def_submodule("resources", "Resources module");
    module.def("getString", [](const std::string& name) {
        const std::string_view bytes = file(name).bytes();
        return py::str(bytes.data(), bytes.size());
    });
    module.def("getBytes", [](const std::string& name) {
        const std::string_view bytes = file(name).bytes();
        return py::bytes(bytes.data(), bytes.size());
    });
    module.def("hasFile", [](const std::string& name) { return ResourceGroup().hasFile(name); });
    module.def("ls", [] {
        py::list names;
        for (const std::string& name : ResourceGroup().list()) names.append(name);
        return names;
    });
}

}  // namespace Tumbra::Bindings::resources
