#pragma once

#include <pybind11/pybind11.h>

#include "core/events/render_events.h"
#include "core/events/window_event.h"
#include "core/math/types.h"
#include "core/shared/bounding_box.h"
#include "core/shared/camera_target.h"
#include "core/shared/color.h"
#include "core/shared/euler_rotation.h"
#include "core/shared/mesh.h"

// The value classes of `tumbrac.types`, made in their fixed order before
// anything else of the module; their members are added afterwards, so that
// any member may name any of these classes.

namespace Tumbra::Bindings::types {

struct ValueClasses {
    pybind11::class_<Math::Vector3d> vector;
    pybind11::class_<Math::Vector3f> vectorF;
    pybind11::class_<Math::Vector2d> vector2;
    pybind11::class_<Math::Vector2f> vector2f;
    pybind11::class_<Math::Vector2i> vector2i;
    pybind11::class_<Math::Vector4d> vector4;
    pybind11::class_<Math::Quaterniond> quaternion;
    pybind11::class_<Math::Matrix4d> matrix;
    pybind11::class_<TmColor> color;
    pybind11::class_<TmEulerRotation> euler;
    pybind11::class_<TmColorHsv> colorHsv;
    pybind11::class_<TmMesh> mesh;
    pybind11::class_<TmBoundingBox> boundingBox;
    pybind11::class_<TmWindowEvent> windowEvent;
    pybind11::class_<TmViewportResizeEvent> viewportResizeEvent;
    pybind11::class_<TmCameraTarget> cameraTarget;
};

/// Creates the classes on `types`, without members.
ValueClasses declareValueClasses(pybind11::module_& types);

/// The members of each class, by the concept they belong to.
void defineVectors(ValueClasses& classes);
void defineColors(ValueClasses& classes);
void defineMatrix(ValueClasses& classes);
void defineQuaternion(ValueClasses& classes);
void defineShapes(ValueClasses& classes);
void defineWindowEvent(ValueClasses& classes);

}  // namespace Tumbra::Bindings::types
