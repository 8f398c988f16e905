#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "core/components/mesh_component.h"
#include "core/math/types.h"
#include "simulation/mass/mass_properties.h"

// Point clouds, meshes and comparisons shared by the simulation tests.
namespace Tumbra::Testing {

/// n points spread evenly over the sphere of the radius (a Fibonacci lattice).
inline std::vector<Math::Vector3d> spherePoints(std::size_t n, double radius = 1.0) {
    std::vector<Math::Vector3d> points;
    const double golden = std::numbers::pi * (3.0 - std::sqrt(5.0));
    for (std::size_t i = 0; i != n; ++i) {
        const double z = 1.0 - 2.0 * (static_cast<double>(i) + 0.5) / static_cast<double>(n);
        const double r = std::sqrt(1.0 - z * z);
        const double phi = golden * static_cast<double>(i);
        points.emplace_back(radius * r * std::cos(phi), radius * r * std::sin(phi), radius * z);
    }
    return points;
}

/// n points drawn uniformly from the box [-1, 1]³ scaled by `size`, seeded.
inline std::vector<Math::Vector3d> randomPoints(std::size_t n, unsigned seed,
                                                const Math::Vector3d& size = Math::Vector3d(1.0)) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> uniform(-1.0, 1.0);
    std::vector<Math::Vector3d> points;
    for (std::size_t i = 0; i != n; ++i)
        points.emplace_back(uniform(random) * size.x, uniform(random) * size.y,
                            uniform(random) * size.z);
    return points;
}

/// The 8 corners of the box of the half extents.
inline std::vector<Math::Vector3d> boxCorners(const Math::Vector3d& half) {
    std::vector<Math::Vector3d> corners;
    for (int i = 0; i != 8; ++i)
        corners.emplace_back(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y,
                             i & 4 ? half.z : -half.z);
    return corners;
}

inline TmMeshComponent meshOf(std::vector<Math::Vector3d> vertices) {
    TmMeshComponent mesh;
    mesh.vertices = std::move(vertices);
    return mesh;
}

inline ::testing::AssertionResult near(const Math::Vector3d& a, const Math::Vector3d& b,
                                       double tolerance) {
    if (Math::length(a - b) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y << ", "
           << b.z << "), tolerance " << tolerance;
}

/// Every element within `tolerance` × (1 + the largest element of b).
inline ::testing::AssertionResult near(const Math::Matrix3d& a, const Math::Matrix3d& b,
                                       double tolerance) {
    double scale = 0.0;
    for (int c = 0; c != 3; ++c)
        for (int r = 0; r != 3; ++r) scale = std::max(scale, std::abs(b[c][r]));
    for (int c = 0; c != 3; ++c)
        for (int r = 0; r != 3; ++r)
            if (std::abs(a[c][r] - b[c][r]) > tolerance * (1.0 + scale))
                return ::testing::AssertionFailure()
                       << "element (" << r << ", " << c << "): " << a[c][r] << " vs " << b[c][r]
                       << ", tolerance " << tolerance << " relative";
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult near(const Mass::MassProperties& a, const Mass::MassProperties& b,
                                       double tolerance) {
    if (std::abs(a.mass - b.mass) > tolerance * b.mass)
        return ::testing::AssertionFailure() << "mass " << a.mass << " vs " << b.mass;
    if (auto r =
            near(a.centerOfMass, b.centerOfMass, tolerance * (1.0 + Math::length(b.centerOfMass)));
        !r)
        return r << " (centre of mass)";
    if (auto r = near(a.inertia, b.inertia, tolerance); !r) return r << " (inertia)";
    return ::testing::AssertionSuccess();
}

}  // namespace Tumbra::Testing
