#pragma once

#include "core/math/types.h"
#include "core/shared/enums.h"

// Mirroring rotations for a mirrored pose.
namespace Tumbra::Math {

/// (x, -y, -z, w) · f for kX and kZ (the same result), (-x, y, -z, w) · f for
/// kY and any other value, with f about (0, -1, 0, 0): the product of the half
/// turns about X and Z.
Quaterniond reflect(const Quaterniond& q, TmAxis axis);
/// m with its rotation replaced by the reflected one; translation and column
/// scales stay.
Matrix4d reflect(const Matrix4d& m, TmAxis axis);

}  // namespace Tumbra::Math
