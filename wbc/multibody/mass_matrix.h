#pragma once

#include "wbc/multibody/data.h"
#include "wbc/multibody/model.h"

namespace Tumbra::Multibody {

/// The joint-space mass matrix M(q) into data.massMatrix by the composite
/// rigid body algorithm, after forwardKinematics. Symmetric positive
/// definite where every moving link has mass and inertia.
void massMatrix(const Model& model, Data& data);

}  // namespace Tumbra::Multibody
