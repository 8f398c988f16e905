#include "core/context/registry.h"
#include "interface/2d_solver_draw/overlay_drawing.h"
#include "interface/2d_solver_draw/overlays.h"
#include "render/drawables/drawable_lookups.h"
#include "render/util2d/px.h"

namespace Tumbra::Renderer2D {

namespace {

constexpr TmColor kBroken{0.6f, 0.2f, 0.2f, 1.0f};

}  // namespace

void FixedConstraints(ecs::entity solver, const TmAnimationSample& animation,
                      const TmSimulationSample& simulation) {
    ImDrawList* list = overlayDrawList();
    if (!list) return;
    const Math::Matrix4d rest = Renderer3D::solverRest(solver);
    const float two = Util2D::px(2);
    for (const auto& entry : animation.fixedJoints) {
        const ecs::entity constraint = entry.first;
        if (!drawableVisible(constraint)) continue;
        const auto* joint = TmRegistry.try_get<TmJointComponent>(constraint);
        Anchors anchors;
        if (!joint || !jointAnchors(*joint, simulation.transforms, rest, anchors)) continue;
        if (!insideFrustum(anchors.parent) || !insideFrustum(anchors.child)) continue;
        // Anchors together: the constraint holds.
        if (Math::length(anchors.child - anchors.parent) < 1e-4) continue;
        const ImU32 color = packed(joint->broken ? kBroken : constraintColor(constraint));
        const ImVec2 a = screen(anchors.parent);
        const ImVec2 b = screen(anchors.child);
        list->AddLine(a, b, color, two);
        list->AddCircleFilled(a, two, color);
        list->AddCircleFilled(b, two, color);
    }
}

}  // namespace Tumbra::Renderer2D
