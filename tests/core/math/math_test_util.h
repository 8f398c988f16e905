#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "core/math/types.h"
#include "core/shared/euler_rotation.h"

// Comparisons of math values within a tolerance, for the math tests.
namespace Tumbra::Math::Testing {

inline ::testing::AssertionResult near(const Vector3d& a, const Vector3d& b,
                                       double tolerance = 1e-12) {
    for (int i = 0; i != 3; ++i) {
        if (!(std::abs(a[i] - b[i]) <= tolerance)) {
            return ::testing::AssertionFailure()
                   << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y
                   << ", " << b.z << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult near(const TmEulerRotation& a, const TmEulerRotation& b,
                                       double tolerance = 1e-12) {
    return near(Vector3d(a.x, a.y, a.z), Vector3d(b.x, b.y, b.z), tolerance);
}

inline ::testing::AssertionResult near(const Matrix4d& a, const Matrix4d& b,
                                       double tolerance = 1e-12) {
    for (int c = 0; c != 4; ++c) {
        for (int r = 0; r != 4; ++r) {
            if (!(std::abs(a[c][r] - b[c][r]) <= tolerance)) {
                return ::testing::AssertionFailure()
                       << "element [" << c << "][" << r << "]: " << a[c][r] << " vs " << b[c][r];
            }
        }
    }
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult near(const Matrix3d& a, const Matrix3d& b,
                                       double tolerance = 1e-12) {
    return near(Matrix4d(a), Matrix4d(b), tolerance);
}

/// Equal as rotations: q and -q are the same rotation.
inline ::testing::AssertionResult sameRotation(const Quaterniond& a, const Quaterniond& b,
                                               double tolerance = 1e-12) {
    const double d = std::abs(Tumbra::Math::dot(a, b));
    if (std::abs(d - 1.0) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "|a . b| = " << d << " for (" << a.x << ", " << a.y << ", " << a.z << ", " << a.w
           << ") and (" << b.x << ", " << b.y << ", " << b.z << ", " << b.w << ")";
}

inline bool finite(const Matrix4d& m) {
    for (int c = 0; c != 4; ++c) {
        for (int r = 0; r != 4; ++r) {
            if (!std::isfinite(m[c][r])) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace Tumbra::Math::Testing
