#include "python/bindings/types/records.h"

#include <imgui.h>

#include "archetypes/sequencer/sequencer.h"
#include "core/shared/clip_intersection.h"
#include "core/shared/raycast_hit.h"
#include "core/shared/rect2d.h"
#include "python/bindings/casters.h"
#include "scene/animation/tangent_pair.h"
#include "scene/properties/property_queries.h"

namespace Tumbra::Bindings::types {

namespace py = pybind11;

namespace {

using Math::Vector2f;

ImVec2 toImVec2(const Vector2f& v) {
    return {v.x, v.y};
}

Vector2f toVector2f(const ImVec2& v) {
    return {v.x, v.y};
}

void defineRect2D(py::module_& types) {
    py::class_<TmRect2D>(types, "Rect2D")
        .def(py::init<>(), "Constructor")
        .def(py::init([](const ImVec2& topLeft, const ImVec2& bottomRight) {
                 return TmRect2D(toVector2f(topLeft), toVector2f(bottomRight));
             }),
             py::arg("topLeft"), py::arg("bottomRight"), "Constructor")
        .def_property(
            "topLeft", [](const TmRect2D& r) { return toImVec2(r.topLeft); },
            [](TmRect2D& r, const ImVec2& p) { r.topLeft = toVector2f(p); })
        .def_property(
            "bottomRight", [](const TmRect2D& r) { return toImVec2(r.bottomRight); },
            [](TmRect2D& r, const ImVec2& p) { r.bottomRight = toVector2f(p); })
        .def("size", [](const TmRect2D& r) { return toImVec2(r.size()); })
        .def("center", [](const TmRect2D& r) { return toImVec2(r.center()); })
        .def(
            "contains",
            [](const TmRect2D& r, const ImVec2& p) { return r.contains(toVector2f(p)); },
            py::arg("point"))
        .def(
            "intersects",
            [](const TmRect2D& r, const TmRect2D& other) { return r.intersects(other); },
            py::arg("other"));
}

void defineInstrumentEvent(py::module_& types) {
    using E = TmInstrumentEvent;
    py::class_<E>(types, "InstrumentEvent")
        .def_readonly("type", &E::type)
        .def_readonly("timestamp", &E::timestamp)
        .def_readonly("time", &E::time)
        .def_readonly("substep", &E::substep)
        .def_readonly("dt", &E::dt)
        .def_readonly("scene", &E::scene)
        .def_readonly("track", &E::track)
        .def_readonly("clip", &E::clip)
        .def_readonly("note", &E::note)
        .def_readonly("instrument", &E::instrument)
        .def_readonly("instrumentName", &E::instrumentName);
}

/// Engine objects Python refers to but never owns or deletes.
template <typename T>
using Unowned = py::class_<T, std::unique_ptr<T, py::nodelete>>;

void defineHandles(py::module_& types) {
    Unowned<TmArchetypeBase>(types, "Archetype")
        .def("getDefinition", &TmArchetypeBase::getDefinition)
        .def("getTypeName", &TmArchetypeBase::getTypeName)
        .def("getIcon", &TmArchetypeBase::getIcon)
        .def("getArchetype", &TmArchetypeBase::getArchetype);
    py::class_<TmRect2Di>(types, "Rect2Di")
        .def_readwrite("topLeft", &TmRect2Di::topLeft)
        .def_readwrite("bottomRight", &TmRect2Di::bottomRight);
    py::class_<TmCoord2D>(types, "Coord2D")
        .def(py::init<std::int32_t, std::int32_t>(), py::arg("x"), py::arg("y"), "Constructor")
        .def_readwrite("x", &TmCoord2D::x)
        .def_readwrite("y", &TmCoord2D::y);
    // Holds the property name, not the property: it stays readable after the
    // property goes.
    py::class_<TmNodePayload>(types, "NodePayload")
        .def_readonly("entity", &TmNodePayload::entity)
        .def_readonly("propertyName", &TmNodePayload::propertyName);
    Unowned<TmProperty>(types, "Property")
        .def("getType", &TmProperty::getType)
        .def("getName", &TmProperty::getName)
        .def("getEntity", &TmProperty::getEntity);
}

void defineSequencer(py::module_& types) {
    py::class_<TmSequencer>(types, "Sequencer")
        .def(py::init<ecs::entity>())
        .def("update", &TmSequencer::update);
    py::class_<TmClipEvent>(types, "ClipEvent")
        .def_readonly("type", &TmClipEvent::type)
        .def_readonly("timestamp", &TmClipEvent::timestamp)
        .def_readonly("time", &TmClipEvent::time)
        .def_readonly("clip", &TmClipEvent::clip)
        .def_readonly("note", &TmClipEvent::note);
}

}  // namespace

void defineSceneRecords(py::module_& types) {
    py::class_<TmClipIntersection>(types, "ClipIntersection")
        .def_readonly("entity", &TmClipIntersection::entity)
        .def_readonly("index", &TmClipIntersection::index);
    defineRect2D(types);
    defineInstrumentEvent(types);
    defineHandles(types);
    defineSequencer(types);
}

void defineCurveRecords(py::module_& types) {
    using CurveEval::Keyframe;
    using CurveEval::Tangent;
    using CurveEval::TangentType;
    py::class_<Tangent>(types, "Tangent")
        .def(py::init<>(), "Constructor")
        .def(py::init([](TangentType type) {
                 return Tangent{type, 0.0f, 0.0f};
             }),
             "Constructor")
        .def(py::init([](TangentType type, float x, float y) {
                 return Tangent{type, x, y};
             }),
             "Constructor")
        .def_readonly("type", &Tangent::type)
        .def_readonly("x", &Tangent::x)
        .def_readonly("y", &Tangent::y);
    py::class_<TmTangentPair>(types, "TangentPair")
        .def_readonly("tanIn", &TmTangentPair::tanIn)
        .def_readonly("tanOut", &TmTangentPair::tanOut);
    // The maps are the owner's own; they keep the owner alive (a channel,
    // always a copy of its own in Python, keeps its curves by
    // reference_internal).
    py::class_<Held<TmClipTarget>>(types, "ClipTarget")
        .def(
            "getChannels",
            [](const Held<TmClipTarget>& target) {
                return target.part<ClipChannels>(
                    [](TmClipTarget& t) -> ClipChannels& { return t.getChannels(); });
            },
            "");
    py::class_<TmClipChannel>(types, "ClipChannel")
        .def(
            "getCurves", [](TmClipChannel& channel) -> Curves& { return channel.curves(); },
            py::return_value_policy::reference_internal, "");
    py::class_<TmCurve>(types, "ClipCurve")
        .def(
            "__iter__",
            [](const TmCurve& curve) {
                return py::make_iterator<py::return_value_policy::copy>(curve.keyframes().begin(),
                                                                        curve.keyframes().end());
            },
            py::keep_alive<0, 1>());
    py::class_<Keyframe>(types, "Keyframe")
        .def_readonly("time", &Keyframe::time)
        .def_readonly("value", &Keyframe::value)
        .def_readonly("tanIn", &Keyframe::tanIn)
        .def_readonly("tanOut", &Keyframe::tanOut);
}

void defineRaycastHit(py::module_& root) {
    py::class_<TmRaycastHit>(root, "RaycastHit")
        .def_readonly("entity", &TmRaycastHit::entity)
        .def_readonly("position", &TmRaycastHit::position)
        .def_readonly("relativePosition", &TmRaycastHit::relativePosition)
        .def_readonly("normal", &TmRaycastHit::normal)
        .def_readonly("distance", &TmRaycastHit::distance);
}

void defineViewportResizeEvent(ValueClasses& classes) {
    classes.viewportResizeEvent.def_readonly("width", &TmViewportResizeEvent::width, "")
        .def_readonly("height", &TmViewportResizeEvent::height, "");
}

}  // namespace Tumbra::Bindings::types
