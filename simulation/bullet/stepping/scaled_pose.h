#pragma once

#include <btBulletDynamicsCommon.h>

#include "core/math/types.h"

namespace Tumbra::Physics {

/// A rigid matrix of scene units as a pose of physics units: its
/// translation times the scene scale (untouched at scale 1).
btTransform scaledPose(Math::Matrix4d matrix, double sceneScale);

/// A pose of physics units as a matrix of scene units: its translation
/// divided by the scene scale (untouched at scale 1).
Math::Matrix4d unscaledMatrix(const btTransform& pose, double sceneScale);

}  // namespace Tumbra::Physics
