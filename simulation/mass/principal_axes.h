#pragma once

#include "core/math/types.h"

namespace Tumbra::Mass {

/// An inertia tensor in its principal frame: inertia = R diag(moments) Rᵀ
/// with R the rotation matrix of `rotation`, whose columns are the principal
/// axes in the tensor's frame.
struct PrincipalAxes {
    Math::Vector3d moments{0.0};  ///< principal moments, in the order of R's columns
    Math::Quaterniond rotation{1.0, 0.0, 0.0, 0.0};  ///< unit, (x, y, z, w)
};

/// Diagonalises a symmetric 3 × 3 tensor by Jacobi rotations (the lower
/// triangle is taken as the upper one's mirror). The moments are not sorted:
/// a tensor that is diagonal already keeps its order and the identity
/// rotation. Throws std::invalid_argument for a tensor that is not finite.
PrincipalAxes diagonalise(const Math::Matrix3d& inertia);

}  // namespace Tumbra::Mass
