#include "core/components/color_component.h"
#include "core/components/drawable_component.h"
#include "core/components/joint_component.h"
#include "core/components/marker_drawables.h"
#include "core/context/registry.h"
#include "core/shared/archetype_component.h"
#include "interface/2d_solver_draw/overlay_drawing.h"
#include "interface/2d_solver_draw/overlays.h"
#include "interface/imgui_impl_tumbra/vector_operators.h"
#include "render/drawables/drawable_lookups.h"
#include "render/drawables/pin_drawables.h"
#include "render/util2d/px.h"
#include "scene/states/entity_state.h"

namespace Tumbra::Renderer2D {

namespace {

/// Whether the pin is drawn at all: live, driven and shown.
bool shownPin(ecs::entity pin, const TmDriveComponent& drive, TmArchetype pins) {
    if (!Archetypes::isarchetype(pin, pins) || Scene::isRemoved(pin) || !Scene::isEnabled(pin) ||
        drive.linearStiffness <= 0.0f || !drawableVisible(pin))
        return false;
    const auto* gizmo = TmRegistry.try_get<TmDriveDrawableComponent>(pin);
    return !gizmo || gizmo->drawDrive;
}

}  // namespace

void Drives(ecs::entity solver, const TmAnimationSample& animation,
            const TmSimulationSample& simulation) {
    ImDrawList* list = overlayDrawList();
    if (!list) return;
    const Math::Matrix4d rest = Renderer3D::solverRest(solver);
    const TmArchetype pins = Renderer3D::pinArchetypes(solver);
    const float thickness = Util2D::px(1);
    const float radius = Util2D::px(2);
    for (const auto& [pin, drive] : animation.drives) {
        if (!shownPin(pin, drive, pins)) continue;
        const auto* joint = TmRegistry.try_get<TmJointComponent>(pin);
        // Only pins held in world space.
        if (!joint || TmRegistry.valid(joint->parent)) continue;
        const auto child = simulation.transforms.find(joint->child);
        if (child == simulation.transforms.end() || !simulation.rigidStates.contains(joint->child))
            continue;
        const Math::Vector4d anchor = joint->childFrame[3];
        const ImVec2 current = screen(Math::Vector3d(rest * child->second.matrix * anchor));
        const ImVec2 target = screen(Math::Vector3d(rest * drive.target * anchor));
        const ImVec2 apart = target - current;
        if (apart.x * apart.x + apart.y * apart.y < thickness * thickness) continue;
        const ImU32 color = packed(Renderer3D::ownColorOf(joint->child));
        list->AddLine(current, target, color, thickness);
        list->AddCircleFilled(current, radius, color);
        list->AddCircleFilled(target, radius, color);
    }
}

}  // namespace Tumbra::Renderer2D
