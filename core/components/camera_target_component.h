#pragma once

#include "core/components/field_table.h"
#include "core/math/types.h"

/// Where a camera's view is heading: written by the camera compute from the
/// camera's properties, clamped; the renderer moves the current view of
/// TmCameraComponent towards it.
struct TmCameraTargetComponent {
    double distance = 0.0;    ///< scene units, 0.01 to 9999
    double zoom = 0.0;        ///< world units per viewport pixel, 0.01 to 9999
    double easeFactor = 0.0;  ///< fraction of the remaining way moved per frame, 0 to 10
    Tumbra::Math::Vector3d position{0.0};  ///< world space, the aim point
    double pitch = 0.0;                    ///< rad
    double yaw = 0.0;                      ///< rad
    double roll = 0.0;                     ///< rad
};

/// Written by the camera compute; its defaults stand until the first.
template <>
struct TmFieldTable<TmCameraTargetComponent> {
    using C = TmCameraTargetComponent;
    static constexpr std::tuple kFields{
        TmComponentField("distance", &C::distance)
            .inUnit("scene units")
            .between(0.01, 9999)
            .readOnly(),
        TmComponentField("zoom", &C::zoom)
            .inUnit("world units per pixel")
            .between(0.01, 9999)
            .readOnly(),
        TmComponentField("easeFactor", &C::easeFactor).between(0, 10).readOnly(),
        TmComponentField("position", &C::position).readOnly(),
        TmComponentField("pitch", &C::pitch).inUnit("rad").readOnly(),
        TmComponentField("yaw", &C::yaw).inUnit("rad").readOnly(),
        TmComponentField("roll", &C::roll).inUnit("rad").readOnly(),
    };
};
