#include "core/math/bounding_box_math.h"

#include "core/math/transform.h"
#include "core/math/vector.h"

bool operator==(const TmBoundingBox& a, const TmBoundingBox& b) {
    return Tumbra::Math::fuzzyEqual(a.minPos, b.minPos) &&
           Tumbra::Math::fuzzyEqual(a.maxPos, b.maxPos);
}

namespace Tumbra::Math {

bool contains(const TmBoundingBox& box, const Vector3d& p) {
    return glm::all(glm::lessThan(box.minPos, p)) && glm::all(glm::lessThan(p, box.maxPos));
}

TmBoundingBox boundingBox(std::span<const Vector3d> points) {
    if (points.empty()) return {};
    TmBoundingBox box{points.front(), points.front()};
    for (const Vector3d& p : points.subspan(1)) expand(box, p);
    return box;
}

TmBoundingBox& expand(TmBoundingBox& box, const Vector3d& p) {
    box.minPos = glm::min(box.minPos, p);
    box.maxPos = glm::max(box.maxPos, p);
    return box;
}

TmBoundingBox& expand(TmBoundingBox& box, const TmBoundingBox& other) {
    expand(box, other.minPos);
    return expand(box, other.maxPos);
}

TmBoundingBox& transform(TmBoundingBox& box, const Matrix4d& m) {
    box.minPos = transformPoint(m, box.minPos);
    box.maxPos = transformPoint(m, box.maxPos);
    return box;
}

Vector3d centroid(const TmBoundingBox& box) {
    return box.minPos + (box.maxPos - box.minPos) * 0.5;
}

}  // namespace Tumbra::Math
