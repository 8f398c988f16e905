#pragma once

#include "core/components/field_table.h"
#include "core/math/types.h"

/// A camera's lens and its current view. The camera compute writes the lens
/// (`fov`, `near`, `far`, `orthographic`); the renderer eases the view fields
/// towards TmCameraTargetComponent every frame and rebuilds both matrices.
struct TmCameraComponent {
    double fov = 0.0;                               ///< rad, horizontal field of view
    double near = 0.0;                              ///< scene units, near clipping distance
    double far = 0.0;                               ///< scene units, far clipping distance
    double distance = 0.0;                          ///< scene units, from the aim point
    Tumbra::Math::Vector3d position{0.0};           ///< world space, the aim point
    double pitch = 0.0;                             ///< rad, about X
    double yaw = 0.0;                               ///< rad, about Y
    double roll = 0.0;                              ///< rad, about Z
    Tumbra::Math::Matrix4d viewInverseMatrix{1.0};  ///< the camera's world transform
    Tumbra::Math::Matrix4d viewMatrix{1.0};         ///< the inverse of viewInverseMatrix
    bool orthographic = false;
    double zoom = 0.0;  ///< world units per viewport pixel, orthographic viewing
};

/// Written by the camera compute and the renderer.
template <>
struct TmFieldTable<TmCameraComponent> {
    using C = TmCameraComponent;
    static constexpr std::tuple kFields{
        TmComponentField("fov", &C::fov).inUnit("rad").readOnly(),
        TmComponentField("near", &C::near).inUnit("scene units").readOnly(),
        TmComponentField("far", &C::far).inUnit("scene units").readOnly(),
        TmComponentField("distance", &C::distance).inUnit("scene units").readOnly(),
        TmComponentField("position", &C::position).readOnly(),
        TmComponentField("pitch", &C::pitch).inUnit("rad").readOnly(),
        TmComponentField("yaw", &C::yaw).inUnit("rad").readOnly(),
        TmComponentField("roll", &C::roll).inUnit("rad").readOnly(),
        TmComponentField("viewInverseMatrix", &C::viewInverseMatrix).readOnly(),
        TmComponentField("viewMatrix", &C::viewMatrix).readOnly(),
        TmComponentField("orthographic", &C::orthographic).readOnly(),
        TmComponentField("zoom", &C::zoom).inUnit("world units per pixel").readOnly(),
    };
};
