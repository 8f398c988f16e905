#pragma once

#include <cstdint>

#include "core/math/types.h"
#include "core/shared/euler_rotation.h"

/// A body's collision shape.
struct TmGeometryDescriptionComponent {
    /// 0 box, 1 sphere, 2 capsule, 3 cylinder, 4 convex hull, 5 plane,
    /// 6 tapered capsule, 7 compound spheres.
    std::int16_t type = 1;
    float length = 1.0f;
    float radius = 1.0f;
    float radiusEnd = 1.0f;
    std::int16_t vertexLimit = 255;  ///< vertices of a convex piece, 8 to 255
    Tumbra::Math::Vector3f extents{1.0f};
    Tumbra::Math::Vector3d offset{0.0};
    TmEulerRotation rotation;
    std::int16_t convexDecomposition = 0;  ///< 0 off, 1 mesh islands, 2 automatic
    bool capsuleLengthAlongY = true;
    std::int32_t quantisedCount = 0;
    bool checkZeroAreaTriangles = false;
    bool cookInputGeometry = true;
};
