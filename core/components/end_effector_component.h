#pragma once

#include <cstdint>

#include "core/math/types.h"

namespace Tumbra {

/// What whole-body control tracks at an end effector (or note): the type,
/// the corners of a contact area, and the per-axis gains and weights after
/// the end effector's start state scaled them.
struct TmEndEffectorComponent {
    static constexpr std::int16_t kOff = 0;
    static constexpr std::int16_t kPosition = 1;
    static constexpr std::int16_t kContactPoint = 2;
    static constexpr std::int16_t kContactArea = 3;

    std::int16_t type = kOff;
    /// Corners of the contact area, scene units.
    Math::Vector3d contactSurfacePoint1{0.0};
    Math::Vector3d contactSurfacePoint2{0.0};
    Math::Vector3d contactSurfacePoint3{0.0};
    Math::Vector3d contactSurfacePoint4{0.0};
    /// Their unit normals; whole-body control fills them.
    Math::Vector3d contactSurfaceNormal1{0.0};
    Math::Vector3d contactSurfaceNormal2{0.0};
    Math::Vector3d contactSurfaceNormal3{0.0};
    Math::Vector3d contactSurfaceNormal4{0.0};
    Math::Vector3d linearStiffnessXYZ{20.0};
    Math::Vector3d angularStiffnessXYZ{20.0};
    Math::Vector3d linearDampingXYZ{8.0};
    Math::Vector3d angularDampingXYZ{8.0};
    Math::Vector3d linearWeightXYZ{1.0};
    Math::Vector3d angularWeightXYZ{1.0};
};

}  // namespace Tumbra
