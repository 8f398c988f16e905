#pragma once

#include "wbc/multibody/data.h"
#include "wbc/multibody/model.h"

namespace Tumbra::Multibody {

/// The bias forces c(q, v) into data.biasForces by the recursive
/// Newton-Euler algorithm at zero joint acceleration, after forwardVelocity:
/// the joint forces that hold every joint's acceleration at zero against
/// gravity and the velocity products, so that M(q) v' + c(q, v) = tau.
/// Joint forces are power-conjugate to the velocity vector (N, N m).
void biasForces(const Model& model, Data& data);

}  // namespace Tumbra::Multibody
