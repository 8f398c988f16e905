#include "python/bindings/types/types_module.h"

#include "python/bindings/casters.h"
#include "python/bindings/types/containers.h"
#include "python/bindings/types/entities.h"
#include "python/bindings/types/enumerations.h"
#include "python/bindings/types/records.h"
#include "python/bindings/types/value_classes.h"

namespace Tumbra::Bindings::types {

namespace py = pybind11;

ValueClasses declareValueClasses(py::module_& types) {
    return ValueClasses{
        .vector = py::class_<Math::Vector3d>(types, "Vector"),
        .vectorF = py::class_<Math::Vector3f>(types, "VectorF"),
        .vector2 = py::class_<Math::Vector2d>(types, "Vector2"),
        .vector2f = py::class_<Math::Vector2f>(types, "Vector2f"),
        .vector2i = py::class_<Math::Vector2i>(types, "Vector2i"),
        .vector4 = py::class_<Math::Vector4d>(types, "Vector4"),
        .quaternion = py::class_<Math::Quaterniond>(types, "Quaternion"),
        .matrix = py::class_<Math::Matrix4d>(types, "Matrix"),
        .color = py::class_<TmColor>(types, "Color"),
        .euler = py::class_<TmEulerRotation>(types, "Euler"),
        .colorHsv = py::class_<TmColorHsv>(types, "ColorHsv"),
        .mesh = py::class_<TmMesh>(types, "Mesh"),
        .boundingBox = py::class_<TmBoundingBox>(types, "BoundingBox"),
        .windowEvent = py::class_<TmWindowEvent>(types, "WindowEvent"),
        .viewportResizeEvent = py::class_<TmViewportResizeEvent>(types, "ViewportResizeEvent"),
        .cameraTarget = py::class_<TmCameraTarget>(types, "CameraTarget"),
    };
}

void init(py::module_& root) {
    py::module_ types = root.def_submodule("types", "Types module");
    ValueClasses classes = declareValueClasses(types);
    defineVectors(classes);
    defineQuaternion(classes);
    defineMatrix(classes);
    defineColors(classes);
    defineShapes(classes);
    defineWindowEvent(classes);
    defineViewportResizeEvent(classes);

    defineContainers(root);

    defineSceneRecords(types);
    defineNoteEventType(types);
    defineEntity(types);

    defineTangentType(types);
    defineCurveRecords(types);

    defineStateEnumerations(root, types);
    defineRaycastHit(root);
    defineSceneEnumerations(root, types);
}

}  // namespace Tumbra::Bindings::types
