#include "python/bindings/components/component_classes.h"
#include "python/bindings/components/event_queue.h"
#include "python/bindings/components/field_binder.h"

namespace Tumbra::Bindings::components {

namespace py = pybind11;

namespace {

[[noreturn]] void noEventClass() {
    throw py::type_error("TmLiveEventComponent has no Python class");
}

}  // namespace

void defineLiveManipulator(py::class_<TmLiveManipulator>& cls) {
    using C = TmLiveManipulator;
    bindFields<&C::play, &C::record, &C::drop, &C::tense, &C::dropPersistent, &C::tensePersistent,
               &C::transferOnRelease, &C::keyframeOnRelease, &C::resetOnTimeChanged,
               &C::translateOnly>(cls);
    bindFields<&C::stiffness, &C::dampingRatio, &C::tension, &C::gravity, &C::dropDamping,
               &C::airDensity, &C::linearDamping, &C::angularDamping, &C::sleepThreshold>(cls);
    bindFields<&C::forcedViewportUpdate, &C::deferredViewportUpdate, &C::deferredReset,
               &C::includeFields, &C::includePins, &C::isScrubbing, &C::isSynchronised, &C::tick,
               &C::isRunning>(cls);
    // The events themselves have no Python class.
    cls.def_property(
        "events", [](const C&) -> py::object { noEventClass(); },
        [](C&, const py::object&) { noEventClass(); });
    cls.def("addEvent", [](C&, const py::object&) { noEventClass(); });
    cls.def("popEvent", [](C& live) { popLast(live.events); });
    cls.def("eraseEvent", [](C& live, long long index) { eraseAt(live.events, index); });
}

}  // namespace Tumbra::Bindings::components
