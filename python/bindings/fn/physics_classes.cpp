#include <optional>

#include "python/bindings/casters.h"
#include "python/bindings/fn/fn_classes.h"
#include "simulation/functions/physics_fn.h"

// The physics function sets: handles on a solver's live scene, its bodies
// (links) and the joints made between them. A handle that found nothing is
// still an object: isValid() answers False, its setters kFailure and its
// getters neutral values.

namespace Tumbra::Bindings::fn {

namespace py = pybind11;

namespace {

using Math::Matrix4d;
using Math::Vector3d;

/// The hit of a shape cast, or None: a hit names the entity it hit.
std::optional<TmRaycastHit> raycast(const TmPhysicsFn& physics, const Vector3d& lineStart,
                                    const Vector3d& lineEnd,
                                    const TmPhysicsGeometryDescription& geom,
                                    const Matrix4d& pose) {
    TmRaycastHit hit;
    const TmStatus status = physics.raycast(lineStart, lineEnd, geom, pose, hit);
    if (status != TmStatus::kSuccess || hit.entity == ecs::null) return std::nullopt;
    return hit;
}

void defineScene(py::module_& m) {
    py::class_<TmPhysicsFn>(m, "Physics")
        .def(py::init<ecs::entity>(), "Constructor")
        .def("createJoint", &TmPhysicsFn::createJoint, py::arg("child"),
             py::arg("childFrame") = Matrix4d(1.0), py::arg("parent") = ecs::entity{ecs::null},
             py::arg("parentFrame") = Matrix4d(1.0))
        .def("getLink", &TmPhysicsFn::getLink, py::arg("entity"))
        .def("setLinearDamping", &TmPhysicsFn::setLinearDamping, py::arg("damping"))
        .def("setAngularDamping", &TmPhysicsFn::setAngularDamping, py::arg("damping"))
        .def("setGravity", &TmPhysicsFn::setGravity, py::arg("gravity"))
        .def("raycast", &raycast, py::arg("lineStart"), py::arg("lineEnd"), py::arg("geom"),
             py::arg("pose"));
}

/// Only native code makes descriptions: the classes have no constructor.
void defineDescriptions(py::module_& m) {
    py::class_<TmPhysicsGeometryDescription>(m, "TmPhysicsGeometryDescription");
    py::class_<TmPhysicsSphereDescription, TmPhysicsGeometryDescription>(m,
                                                                         "PhysicsSphereDescription")
        .def_readonly("radius", &TmPhysicsSphereDescription::radius);
    py::class_<TmPhysicsBoxDescription, TmPhysicsGeometryDescription>(m, "PhysicsBoxDescription")
        .def_property_readonly("extents",
                               [](const TmPhysicsBoxDescription& box) { return box.extents; });
}

void defineDriveEnum(py::module_& m) {
    using E = TmPhysicsDrive::Enum;
    defineEnum<E>(m, "DriveEnum",
                  {{"kAll", E::kAll},
                   {"kX", E::kX},
                   {"kY", E::kY},
                   {"kZ", E::kZ},
                   {"kXYZ", E::kXYZ},
                   {"kSLERP", E::kSLERP}},
                  {.isInteger = false});
}

void defineJoint(py::module_& m) {
    using J = TmPhysicsJointFn;
    py::class_<J, TmPhysicsFnBase>(m, "Joint")
        .def("setEnabled", &J::setEnabled)
        .def("setDrive", &J::setDrive, py::arg("drive"), py::arg("index") = TmPhysicsDrive::kAll)
        .def("setDrivePosition", &J::setDrivePosition)
        .def("getParent", &J::getParent)
        .def("getChild", &J::getChild)
        .def("getParentFrame", &J::getParentFrame)
        .def("getChildFrame", &J::getChildFrame);
}

void defineLink(py::module_& m) {
    using L = TmPhysicsLinkFn;
    py::class_<L, TmPhysicsFnBase>(m, "Link")
        .def("addForce", &L::addForce)
        .def("addTorque", &L::addTorque)
        .def("setMasked", &L::setMasked, py::arg("value") = true)
        .def("setFrozen", &L::setFrozen, py::arg("value") = true)
        .def("isMasked", &L::isMasked)
        .def("isFrozen", &L::isFrozen)
        .def("getEntity", &L::getEntity)
        .def("getJoint", &L::getJoint)
        .def("getPose", &L::getPose)
        .def("getCenterOfMass", &L::getCenterOfMass)
        .def("getAngularVelocity", &L::getAngularVelocity)
        .def("getMassSpaceInertiaTensor", &L::getMassSpaceInertiaTensor);
}

}  // namespace

void definePhysics(py::module_& m) {
    defineScene(m);
    defineDescriptions(m);
    defineDriveEnum(m);
    py::class_<TmPhysicsFnBase>(m, "PhysicsBase").def("isValid", &TmPhysicsFnBase::isValid);
    defineJoint(m);
    defineLink(m);
    py::class_<TmPhysicsDrive>(m, "Drive")
        .def(py::init<double, double>(), "Constructor")
        .def_readwrite("stiffness", &TmPhysicsDrive::stiffness)
        .def_readwrite("damping", &TmPhysicsDrive::damping);
}

}  // namespace Tumbra::Bindings::fn
