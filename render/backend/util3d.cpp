#include "render/backend/util3d.h"

#include <algorithm>

namespace Tumbra::Util3D {

TmBoundingBox ComputeAABB2(const std::vector<Math::Vector3d>& points) {
    TmBoundingBox box;
    if (points.empty()) return box;
    box.minPos = box.maxPos = points.front();
    for (const Math::Vector3d& p : points)
        for (int axis = 0; axis < 3; ++axis) {
            box.minPos[axis] = std::min(box.minPos[axis], p[axis]);
            box.maxPos[axis] = std::max(box.maxPos[axis], p[axis]);
        }
    return box;
}

std::array<Math::Vector3d, 8> GetFrustumCornersWorldSpace2(const Math::Matrix4d& projection,
                                                           const Math::Matrix4d& view) {
    const Math::Matrix4d toWorld = Math::inverse(projection * view);
    std::array<Math::Vector3d, 8> corners;
    for (int i = 0; i < 8; ++i) {
        const Math::Vector4d p =
            toWorld *
            Math::Vector4d((i & 1) ? 1.0 : -1.0, (i & 2) ? 1.0 : -1.0, (i & 4) ? 1.0 : -1.0, 1.0);
        corners[std::size_t(i)] = Math::Vector3d(p) / p.w;
    }
    return corners;
}

}  // namespace Tumbra::Util3D
