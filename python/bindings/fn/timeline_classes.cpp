#include "python/bindings/casters.h"
#include "python/bindings/fn/fn_classes.h"
#include "scene/functions/buffer_fn.h"
#include "scene/functions/scene_fn.h"
#include "scene/functions/track_fn.h"

// The frames and buffer indices of a scene, one of a solver's frame
// buffers, and the clips a track plays.

namespace Tumbra::Bindings::fn {

namespace py = pybind11;

namespace {

void defineScene(py::module_& m) {
    using S = TmSceneFn;
    py::class_<S>(m, "Scene")
        .def(py::init<ecs::entity>(), "Constructor")
        .def("setCurrentFrame", &S::setCurrentFrame, py::arg("frame"))
        .def("getCurrentFrame", &S::getCurrentFrame)
        .def("setCurrentIndex", &S::setCurrentIndex, py::arg("index"))
        .def("getCurrentIndex", &S::getCurrentIndex)
        .def("setSimulationFrameTarget", &S::setSimulationFrameTarget, py::arg("frame"))
        .def("getSimulationFrameTarget", &S::getSimulationFrameTarget)
        .def("getSimulationFrame", &S::getSimulationFrame)
        .def("setSimulationFrame", &S::setSimulationFrame, py::arg("frame"))
        .def("touchCurrentIndex", &S::touchCurrentIndex, py::arg("index"));
}

void defineBuffer(py::module_& m) {
    using B = TmBufferFn;
    py::class_<B>(m, "Buffer")
        .def(py::init<ecs::entity, TmBufferType>(), "Constructor")
        .def("isEmpty", &B::isEmpty)
        .def("getSize", &B::getSize)
        .def("getCurrentIndex", &B::getCurrentIndex)
        .def("getTouchIndex", &B::getTouchIndex)
        .def("getSampleState", &B::getSampleState, py::arg("index"))
        .def("isContinuous", &B::isContinuous);
}

}  // namespace

void defineTimeline(py::module_& m) {
    defineScene(m);
    defineBuffer(m);
    py::class_<TmTrackFn>(m, "Track")
        .def(py::init<ecs::entity>(), "Constructor")
        .def("ls", &TmTrackFn::ls, py::arg("time"));
}

}  // namespace Tumbra::Bindings::fn
