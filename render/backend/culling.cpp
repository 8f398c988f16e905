#include "render/backend/culling.h"

#include <algorithm>

#include "render/backend/render_lists.h"
#include "render/backend/render_target.h"

namespace Tumbra::Renderer3D::Backend {

namespace {

bool hasOwnBounds(const RenderItem& item) {
    return item.boundsMin != item.boundsMax;
}

}  // namespace

Frustum frustumOf(const Math::Matrix4d& m) {
    const auto row = [&m](int i) { return Math::Vector4d(m[0][i], m[1][i], m[2][i], m[3][i]); };
    return {row(3) + row(0), row(3) - row(0), row(3) + row(1),
            row(3) - row(1), row(3) + row(2), row(3) - row(2)};
}

bool isOutside(const Frustum& frustum, const Aabb& world) {
    if (world.empty()) return false;
    for (const Math::Vector4d& plane : frustum) {
        // The corner farthest along the plane's normal.
        const Math::Vector3d far(plane.x >= 0.0 ? world.max.x : world.min.x,
                                 plane.y >= 0.0 ? world.max.y : world.min.y,
                                 plane.z >= 0.0 ? world.max.z : world.min.z);
        if (Math::dot(Math::Vector3d(plane), far) + plane.w < 0.0) return true;
    }
    return false;
}

Aabb worldBoundsOf(const RenderItem& item, MeshSpace space) {
    Aabb local;
    if (hasOwnBounds(item)) {
        local.expand(Math::Vector3f(item.boundsMin[0], item.boundsMin[1], item.boundsMin[2]));
        local.expand(Math::Vector3f(item.boundsMax[0], item.boundsMax[1], item.boundsMax[2]));
    } else if (const Aabb* mesh = getMeshBounds(space, item.meshIndex)) {
        local = *mesh;
    }
    return transformBounds(local, item.modelMatrix);
}

void cullRenderItems(std::vector<RenderItem>& items, const Frustum& frustum, MeshSpace space) {
    std::erase_if(items, [&](const RenderItem& item) {
        return isOutside(frustum, worldBoundsOf(item, space));
    });
}

void copyVisible(const std::vector<RenderItem>& all, const std::vector<Aabb>& boxes,
                 const Frustum& frustum, std::vector<RenderItem>& visible) {
    visible.clear();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (!isOutside(frustum, boxes[i])) visible.push_back(all[i]);
}

MeshSpace litMeshSpace() {
    return *getAPI() == TmRenderStateComponent::DrawAPI::kOpenGL4 ? MeshSpace::kShared
                                                                  : MeshSpace::kDetached;
}

void cullFrame(const Frustum& frustum) {
    RenderLists& lists = renderLists();
    for (std::vector<RenderItem>& frame : lists.ghostFrames)
        cullRenderItems(frame, frustum, litMeshSpace());
    for (std::size_t layer = 0; layer < kLayerCount; ++layer) {
        cullRenderItems(lists.immediateFilled[layer], frustum, MeshSpace::kDetached);
        cullRenderItems(lists.immediateFilledTransparent[layer], frustum, MeshSpace::kDetached);
    }
}

}  // namespace Tumbra::Renderer3D::Backend
