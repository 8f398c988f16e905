#include "python/bindings/fn/fn_module.h"

#include "python/bindings/fn/fn_classes.h"

namespace Tumbra::Bindings::fn {

void init(pybind11::module_& root) {
    pybind11::module_ m = root.def_submodule("fn", "Function sets");
    definePhysics(m);
    defineTimeline(m);
    defineClip(m);
}

}  // namespace Tumbra::Bindings::fn
