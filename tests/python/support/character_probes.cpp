#include "tests/python/support/character_probes.h"

#include <pybind11/stl.h>

#include "character.h"
#include "core/context/registry.h"
#include "core/host/host_interface.h"
#include "python/bindings/casters.h"
#include "scene/graph/dependency_graph.h"
#include "scene/graph/scene_graph.h"
#include "scene_file.h"

namespace py = pybind11;

void defineCharacterProbes(py::module_& module) {
    // (solver, ground, markers parents first); no markers when a step failed.
    module.def("buildCharacter", [] {
        const Sample::Character character = Sample::buildCharacter();
        return py::make_tuple(character.solver, character.ground, character.markers);
    });
    // The sample host's opening of a scene file, through the installed host: the solver made.
    module.def("openSceneFile", [](const std::string& fname) {
        return Sample::openSceneFile(*Tumbra::Host::getInterface(), fname);
    });
    // As the library's frame sends them.
    module.def("flushGraphs", [] {
        TmGlobals->get<TmDependencyGraph>().pollEvents();
        TmGlobals->get<TmSceneGraph>().pollEvents();
    });
}
