#pragma once

#include "core/math/types.h"

/// An axis-aligned box given by two corners; both are the origin by default.
struct TmBoundingBox {
    Tumbra::Math::Vector3d minPos{0.0};
    Tumbra::Math::Vector3d maxPos{0.0};

    /// Both corners equal within a relative tolerance of 1e-14 per component.
    friend bool operator==(const TmBoundingBox& a, const TmBoundingBox& b);
};
