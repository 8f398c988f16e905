#include "simulation/bullet/stepping/scaled_pose.h"

#include "core/math/transform.h"
#include "simulation/bullet/conversions.h"

namespace Tumbra::Physics {

btTransform scaledPose(Math::Matrix4d matrix, double sceneScale) {
    if (sceneScale != 1.0) Math::toPhysicalScale(&matrix, sceneScale);
    return toBt(matrix);
}

Math::Matrix4d unscaledMatrix(const btTransform& pose, double sceneScale) {
    Math::Matrix4d matrix = toTm(pose);
    if (sceneScale != 1.0) Math::toApplicationScale(&matrix, sceneScale);
    return matrix;
}

}  // namespace Tumbra::Physics
