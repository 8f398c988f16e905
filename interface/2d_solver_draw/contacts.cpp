#include "core/components/rigid_component.h"
#include "core/components/solver_component.h"
#include "core/context/registry.h"
#include "interface/2d_solver_draw/overlay_drawing.h"
#include "interface/2d_solver_draw/overlays.h"
#include "render/util2d/px.h"

namespace Tumbra::Renderer2D {

namespace {

ImU32 contactColor() {
    ImVec4 color(0.0f, 0.0f, 0.0f, 1.0f);
    ImGui::ColorConvertHSVtoRGB(0.05f, 0.5f, 1.0f, color.x, color.y, color.z);
    return ImGui::ColorConvertFloat4ToU32(color);
}

}  // namespace

void Contacts(ecs::entity solver, const TmSimulationSample& simulation) {
    ImDrawList* list = overlayDrawList();
    if (!list) return;
    static const ImU32 color = contactColor();
    const auto* settings = TmRegistry.try_get<TmSolverComponent>(solver);
    const double sceneScale = settings ? settings->sceneScale : 1.0;
    for (const auto& [marker, contacts] : simulation.contacts) {
        const auto* rigid = TmRegistry.try_get<TmRigidComponent>(marker);
        const double mass = rigid ? rigid->mass : 0.0;
        for (const TmContactPointInfo& contact : contacts) {
            const Math::Vector3d p =
                sceneScale == 0.0 ? Math::Vector3d(0.0) : contact.position / sceneScale;
            const Math::Vector3d e = p + contact.impulse / mass / 100.0;
            if (!insideFrustum(p)) break;
            list->AddCircleFilled(screen(p), Util2D::px(3), color);
            if (!insideFrustum(e)) break;
            list->AddLine(screen(p), screen(e), color, Util2D::px(1));
        }
    }
}

}  // namespace Tumbra::Renderer2D
