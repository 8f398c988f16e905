#include "python/bindings/types/containers.h"

#include "python/bindings/casters.h"
#include "python/bindings/types/container_binders.h"

namespace Tumbra::Bindings::types {

void defineContainers(pybind11::module_& root) {
    bindMap<Held<ClipTargets>>(root, "ClipTargets");
    bindMap<Held<ClipChannels>>(root, "ClipChannels");
    bindMap<Curves>(root, "Curves");
    bindList<Keyframes>(root, "TmKeyframes");
    bindList<ArchetypeBases>(root, "TmArchetypeBases");
    bindList<InstrumentBases>(root, "TmInstrumentBases");
    bindList<Vectors>(root, "Vectors");
    bindList<Paths>(root, "Paths");
    bindList<Integers>(root, "Integers");
    bindList<Colors>(root, "Colors");
    bindList<Uints>(root, "Uints");
    bindList<Indices>(root, "Indices");
    bindList<Enums>(root, "Enums");
    bindList<Properties>(root, "Properties");
    bindList<Strings>(root, "Strings");
    bindList<Planes>(root, "Planes");
    bindList<Edges>(root, "Edges");
    bindList<ClipEvents>(root, "ClipEvents");
    bindList<Bools>(root, "Bools");
    root.attr("Entities") = pybind11::module_::import("builtins").attr("list");
}

}  // namespace Tumbra::Bindings::types
