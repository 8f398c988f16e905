#include <algorithm>

#include "core/components/distance_joint_component.h"
#include "core/components/fixed_joint_component.h"
#include "core/components/joint_component.h"
#include "core/components/pivot_component.h"
#include "core/context/registry.h"
#include "interface/2d_solver_draw/overlay_drawing.h"
#include "interface/2d_solver_draw/overlays.h"
#include "interface/imgui_impl_tumbra/vector_operators.h"
#include "render/drawables/drawable_lookups.h"
#include "render/util2d/px.h"
#include "scene/connections/membership.h"
#include "scene/states/entity_state.h"

namespace Tumbra::Renderer2D {

namespace {

/// The member's joint when it is drawn as a bone.
const TmJointComponent* boneJoint(ecs::entity member) {
    if (Scene::isRemoved(member) || !Scene::isEnabled(member) ||
        TmRegistry.any_of<TmDistanceJointComponent, TmFixedJointComponent>(member))
        return nullptr;
    return TmRegistry.try_get<TmJointComponent>(member);
}

Math::Vector3d pivotOf(ecs::entity body) {
    const auto* pivot = TmRegistry.try_get<TmPivotComponent>(body);
    return pivot ? pivot->rotatePivot : Math::Vector3d(0.0);
}

/// The parent's colour, brighter.
ImU32 boneColor(ecs::entity parent) {
    const TmColor own = Renderer3D::ownColorOf(parent);
    return packed({std::min(own.r * 1.5f, 1.0f), std::min(own.g * 1.5f, 1.0f),
                   std::min(own.b * 1.5f, 1.0f), 1.0f});
}

}  // namespace

void Hierarchy(ecs::entity solver, const TmSimulationSample& simulation) {
    ImDrawList* list = overlayDrawList();
    if (!list) return;
    static const float width = Util2D::px(3);
    const Math::Matrix4d rest = Renderer3D::solverRest(solver);
    for (ecs::entity member : Scene::findMembers(solver)) {
        const TmJointComponent* joint = boneJoint(member);
        if (!joint) continue;
        const auto parent = simulation.transforms.find(joint->parent);
        const auto child = simulation.transforms.find(joint->child);
        if (parent == simulation.transforms.end() || child == simulation.transforms.end()) continue;
        const Math::Vector3d p =
            transformPoint(rest * parent->second.matrix, pivotOf(joint->parent));
        const Math::Vector3d c = transformPoint(rest * child->second.matrix, pivotOf(joint->child));
        if (!insideFrustum(p) || !insideFrustum(c)) continue;
        const ImVec2 s = screen(p);
        const ImVec2 e = screen(c);
        const ImVec2 d = normalised(e - s);
        const ImVec2 n = ImVec2(d.y, -d.x) * width;
        list->AddQuadFilled(s + n, e + n * 0.25f, e - n * 0.25f, s - n, boneColor(joint->parent));
    }
}

}  // namespace Tumbra::Renderer2D
