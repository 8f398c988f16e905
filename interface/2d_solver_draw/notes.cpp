#include "interface/2d_solver_draw/overlay_drawing.h"
#include "interface/2d_solver_draw/overlays.h"
#include "interface/imgui_impl_tumbra/vector_operators.h"
#include "render/drawables/drawable_lookups.h"
#include "render/util2d/px.h"
#include "simulation/functions/physics_fn.h"

namespace Tumbra::Renderer2D {

namespace {

constexpr ImU32 kWhite = 0xffffffff;

/// Whether the joint drives its child toward a target.
bool driven(const TmPhysicsJointFn& joint) {
    return joint.isValid() && joint.isEnabled() &&
           joint.getDrive(TmPhysicsDrive::kX).stiffness > 0.0 && joint.getChild().isValid();
}

}  // namespace

void Notes(ecs::entity solver, const TmOutputSample&) {
    ImDrawList* list = overlayDrawList();
    if (!list) return;
    const Math::Matrix4d rest = Renderer3D::solverRest(solver);
    const float r = Util2D::px(5);
    for (const TmPhysicsJointFn& joint : TmPhysicsFn(solver).getJoints()) {
        if (!driven(joint)) continue;
        const Math::Matrix4d current = joint.getChild().getPose() * joint.getChildFrame();
        const Math::Matrix4d target =
            joint.getParent().getPose() * joint.getParentFrame() * joint.getDrivePosition();
        const ImVec2 a = screen(transformPoint(rest, Math::Vector3d(current[3])));
        const ImVec2 b = screen(transformPoint(rest, Math::Vector3d(target[3])));
        const ImVec2 d = normalised(b - a) * r;
        list->AddLine(a + d, b - d, kWhite, Util2D::px(1));
        list->AddCircle(a, r, kWhite, 0, Util2D::px(1));
        list->AddCircleFilled(b, r, kWhite);
    }
}

}  // namespace Tumbra::Renderer2D
