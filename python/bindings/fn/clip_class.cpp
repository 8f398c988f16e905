#include <stdexcept>
#include <string>

#include "core/context/registry.h"
#include "python/bindings/casters.h"
#include "python/bindings/fn/fn_classes.h"
#include "scene/functions/clip_fn.h"

// The keyframe editing and evaluation of a clip. The clip's targets and a
// target are handed out as views of its animation that find it again
// through the clip at every use: they answer RuntimeError once the clip, or
// the target, is gone, instead of reading freed memory.

namespace Tumbra::Bindings::fn {

namespace py = pybind11;

namespace {

using Math::Matrix4d;
using Math::Vector3d;
using Tangent = TmClipFn::Tangent;
using Index = std::optional<unsigned long>;
using OptionalTangent = std::optional<Tangent>;

std::string number(ecs::entity e) {
    return std::to_string(ecs::to_integral(e));
}

/// The clip's animation while the clip has one.
ClipTargets& animationOf(ecs::entity clip) {
    TmClipAnimation* animation =
        TmRegistry.valid(clip) ? TmRegistry.try_get<TmClipAnimation>(clip) : nullptr;
    if (!animation) throw std::runtime_error("the animation of clip " + number(clip) + " is gone");
    return *animation;
}

Held<ClipTargets> targets(const TmClipFn& fn) {
    // The registry's error for an entity that is no clip, at once.
    (void)fn.getTargets();
    const ecs::entity clip = fn.clip;
    return Held<ClipTargets>::view([clip]() -> ClipTargets& { return animationOf(clip); });
}

/// Creating, as the native getTarget.
Held<TmClipTarget> target(const TmClipFn& fn, ecs::entity entity) {
    (void)fn.getTarget(entity);
    const ecs::entity clip = fn.clip;
    return targets(fn).part<TmClipTarget>([clip, entity](ClipTargets& all) -> TmClipTarget& {
        const auto found = all.find(entity);
        if (found == all.end())
            throw std::runtime_error("clip " + number(clip) + " no longer animates entity " +
                                     number(entity));
        return found->second;
    });
}

void defineKeyframeSetters(py::class_<TmClipFn>& cls) {
    cls.def("setKeyframe",
            py::overload_cast<ecs::entity, const std::string&, double, double, Index,
                              OptionalTangent, OptionalTangent>(&TmClipFn::setKeyframe, py::const_),
            py::arg("targetEntity"), py::arg("propertyName"), py::arg("time"), py::arg("value"),
            py::arg("index") = py::none(), py::arg("tangentIn") = py::none(),
            py::arg("tangentOut") = py::none(), "Set keyframe at a specific index")
        .def(
            "setKeyframe",
            py::overload_cast<ecs::entity, const std::string&, double, const Matrix4d&,
                              OptionalTangent, OptionalTangent>(&TmClipFn::setKeyframe, py::const_),
            py::arg("targetEntity"), py::arg("propertyName"), py::arg("time"), py::arg("value"),
            py::arg("tangentIn") = py::none(), py::arg("tangentOut") = py::none(),
            "Set matrix keyframe at all 16 indices of `propertyName`")
        .def(
            "setKeyframe",
            py::overload_cast<ecs::entity, const std::string&, double, const Vector3d&,
                              OptionalTangent, OptionalTangent>(&TmClipFn::setKeyframe, py::const_),
            py::arg("targetEntity"), py::arg("propertyName"), py::arg("time"), py::arg("value"),
            py::arg("tangentIn") = py::none(), py::arg("tangentOut") = py::none(),
            "Set vector keyframe at all 3 indices of `propertyName`");
}

void defineKeyframeQueries(py::class_<TmClipFn>& cls) {
    using C = TmClipFn;
    cls.def("setInterpolation", &C::setInterpolation, py::arg("targetEntity"),
            py::arg("propertyName"), py::arg("index"), py::arg("tangentIn"), py::arg("tangentOut"))
        // "time" is the keyframe's index, as natively.
        .def("getInterpolation", &C::getInterpolation, py::arg("targetEntity"),
             py::arg("propertyName"), py::arg("time"))
        .def("indexAtTime", &C::indexAtTime, py::arg("targetEntity"), py::arg("propertyName"),
             py::arg("time"))
        .def("hasKeyframe", &C::hasKeyframe, py::arg("targetEntity"), py::arg("propertyName"),
             py::arg("time"), py::arg("index") = py::none())
        .def("removeAllKeyframes", &C::removeAllKeyframes, py::arg("targetEntity"),
             py::arg("propertyName"), py::arg("time"))
        .def("removeKeyframe", &C::removeKeyframe, py::arg("targetEntity"), py::arg("propertyName"),
             py::arg("time"), py::arg("index") = py::none())
        .def("evaluate", &C::evaluate, py::arg("targetEntity"), py::arg("propertyName"),
             py::arg("time"), py::arg("index") = 0)
        .def("evaluateMatrix", &C::evaluateMatrix, py::arg("targetEntity"), py::arg("propertyName"),
             py::arg("time"))
        .def("evaluateVector", &C::evaluateVector, py::arg("targetEntity"), py::arg("propertyName"),
             py::arg("time"));
}

}  // namespace

void defineClip(py::module_& m) {
    using C = TmClipFn;
    py::class_<C> cls(m, "Clip");
    cls.def(py::init<ecs::entity>(), "Constructor")
        .def("ls", &C::ls, py::arg("time"))
        .def("getTargets", &targets)
        .def("getTarget", &target)
        .def("hasTarget", &C::hasTarget, py::arg("targetEntity"))
        .def("offset", &C::offset, py::arg("targetEntity"), py::arg("propertyName"),
             py::arg("time"), py::arg("index") = py::none());
    defineKeyframeSetters(cls);
    defineKeyframeQueries(cls);
}

}  // namespace Tumbra::Bindings::fn
