#include "core/components/rigid_component.h"
#include "core/context/registry.h"
#include "interface/2d_solver_draw/overlay_drawing.h"
#include "interface/2d_solver_draw/overlays.h"
#include "render/drawables/drawable_lookups.h"
#include "render/util2d/px.h"

namespace Tumbra::Renderer2D {

namespace {

constexpr ImU32 kComRing = 0xff0000ff;  ///< opaque red
constexpr ImU32 kComDot = 0xff000099;

}  // namespace

void Coms(ecs::entity solver, const TmOutputSample& output) {
    ImDrawList* list = overlayDrawList();
    if (!list) return;
    const Math::Matrix4d rest = Renderer3D::solverRest(solver);
    const ImU32 yellow = packed({1.0f, 1.0f, 0.0f, 1.0f});
    for (const auto& [body, transform] : output.transforms) {
        const auto* rigid = TmRegistry.try_get<TmRigidComponent>(body);
        if (!rigid) continue;
        const Math::Vector3d p = transformPoint(rest * transform.matrix, rigid->centerOfMass);
        if (insideFrustum(p)) list->AddCircleFilled(screen(p), Util2D::px(3), yellow);
    }
}

void Coms3D(const Math::Matrix4d& rest, const TmSimulationSample& simulation, double sceneScale) {
    ImDrawList* list = overlayDrawList();
    if (!list) return;
    for (const auto& [character, com] : simulation.coms) {
        const Math::Vector3d p = transformPoint(rest, com.position / sceneScale);
        const ImVec2 at = screen(p);
        list->AddCircle(at, Util2D::px(6), kComRing, 0, Util2D::px(1));
        list->AddCircleFilled(at, Util2D::px(4), kComDot);
        list->AddLine(at, screen({p.x, 0.0, p.z}), kComDot, Util2D::px(1));
    }
}

}  // namespace Tumbra::Renderer2D
