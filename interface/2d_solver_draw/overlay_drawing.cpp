#include "interface/2d_solver_draw/overlay_drawing.h"

#include <imgui_internal.h>

#include <cmath>

#include "core/components/drawable_component.h"
#include "core/context/registry.h"
#include "core/context/render_state.h"
#include "render/util2d/projections.h"

namespace Tumbra::Renderer2D {

ImDrawList* overlayDrawList() {
    if (!ImGui::GetCurrentContext()) return nullptr;
    ImGuiWindow* window = ImGui::GetCurrentWindowRead();
    return window ? window->DrawList : nullptr;
}

bool insideFrustum(const Math::Vector3d& point) {
    const TmBoundingBox& box = TmGlobals->get<TmRenderStateComponent>().frustumBoundingBox;
    for (int axis = 0; axis < 3; ++axis)
        if (!(point[axis] > box.minPos[axis] && point[axis] < box.maxPos[axis])) return false;
    return true;
}

ImVec2 screen(const Math::Vector3d& point) {
    return Util2D::ToImVec2(Util2D::WorldToViewport(point));
}

Math::Vector3d transformPoint(const Math::Matrix4d& matrix, const Math::Vector3d& point) {
    return Math::Vector3d(matrix * Math::Vector4d(point, 1.0));
}

ImVec2 normalised(const ImVec2& vector) {
    const float length = std::hypot(vector.x, vector.y);
    return length > 0.0f ? ImVec2(vector.x / length, vector.y / length) : vector;
}

ImU32 packed(const TmColor& color) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(color.r, color.g, color.b, color.a));
}

TmColor constraintColor(ecs::entity constraint) {
    const auto* drawable = TmRegistry.try_get<TmDrawableComponent>(constraint);
    return drawable && drawable->flag ? drawable->color : TmColor(1.0f, 1.0f, 1.0f, 1.0f);
}

bool drawableVisible(ecs::entity constraint) {
    const auto* drawable = TmRegistry.try_get<TmDrawableComponent>(constraint);
    return !drawable || drawable->visible;
}

bool jointAnchors(const TmJointComponent& joint,
                  const TmEntityMap<TmTransformComponent>& transforms, const Math::Matrix4d& rest,
                  Anchors& anchors) {
    const auto parent = transforms.find(joint.parent);
    const auto child = transforms.find(joint.child);
    if (parent == transforms.end() || child == transforms.end()) return false;
    anchors.parent = Math::Vector3d(rest * parent->second.matrix * joint.parentFrame[3]);
    anchors.child = Math::Vector3d(rest * child->second.matrix * joint.childFrame[3]);
    return true;
}

}  // namespace Tumbra::Renderer2D
