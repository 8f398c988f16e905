#include "core/components/culled_component.h"
#include "core/components/drawable_component.h"
#include "core/components/joint_component.h"
#include "core/components/limit_component.h"
#include "core/components/marker_drawables.h"
#include "core/components/solver_drawable_component.h"
#include "core/context/application_state.h"
#include "core/context/registry.h"
#include "core/context/selection_state.h"
#include "interface/2d_solver_draw/overlay_drawing.h"
#include "interface/2d_solver_draw/overlays.h"
#include "render/drawables/drawable_lookups.h"
#include "render/util2d/px.h"
#include "scene/connections/membership.h"
#include "scene/states/entity_state.h"

namespace Tumbra::Renderer2D {

namespace {

double drawScaleOf(ecs::entity entity) {
    const auto* drawable = TmRegistry.try_get<TmDrawableComponent>(entity);
    return drawable ? drawable->drawScale : 1.0;
}

/// Whether the marker's limit is drawn, before its transforms are looked at.
bool limitShown(ecs::entity marker, TmDrawLimits when) {
    if (Scene::isRemoved(marker) || !Scene::isEnabled(marker) ||
        TmRegistry.all_of<TmCulledComponent>(marker))
        return false;
    const auto* gizmo = TmRegistry.try_get<TmLimitDrawableComponent>(marker);
    const auto* limit = TmRegistry.try_get<TmLimitComponent>(marker);
    if (!gizmo || !gizmo->drawLimit || !limit || limit->angularStiffness <= 0.0f) return false;
    return when != TmDrawLimits::kSelected || TmGlobals->get<TmSelection>().lead == marker;
}

}  // namespace

void Limits(ecs::entity solver, const TmOutputSample& output) {
    ImDrawList* list = overlayDrawList();
    if (!list) return;
    const auto* settings = TmRegistry.try_get<TmSolverDrawableComponent>(solver);
    const TmDrawLimits when =
        settings ? settings->drawLimits : TmSolverDrawableComponent{}.drawLimits;
    const double scale =
        drawScaleOf(solver) * TmGlobals->get<TmApplicationStateComponent>().globalScale;
    const Math::Matrix4d rest = Renderer3D::solverRest(solver);
    const float thickness = Util2D::px(2);
    for (ecs::entity marker : Scene::findMembers(solver, TmArchetype::kMarker)) {
        if (!limitShown(marker, when)) continue;
        const auto* joint = TmRegistry.try_get<TmJointComponent>(marker);
        if (!joint) continue;
        const auto parent = output.transforms.find(joint->parent);
        const auto child = output.transforms.find(joint->child);
        if (parent == output.transforms.end() || child == output.transforms.end()) continue;
        const Math::Matrix4d fp = rest * parent->second.matrix * joint->parentFrame;
        const Math::Matrix4d fc = rest * child->second.matrix * joint->childFrame;
        const Math::Vector3d o(fc[3]);
        const double s = drawScaleOf(marker) * scale;
        const TmLimitComponent& limit = TmRegistry.get<TmLimitComponent>(marker);
        if (limit.twist > 0.0f) {
            const Math::Vector3d x = Math::normalize(Math::Vector3d(fp[0]));
            Math::Vector3d y(fc[1]);
            y = Math::normalize(y - Math::dot(y, x) * x);
            list->AddLine(screen(o), screen(o + s * y), packed({0.0f, 1.0f, 0.0f, 1.0f}),
                          thickness);
        }
        if (limit.swing1 > 0.0f || limit.swing2 > 0.0f)
            list->AddLine(screen(o), screen(transformPoint(fc, {s, 0.0, 0.0})),
                          packed({1.0f, 0.0f, 0.0f, 1.0f}), thickness);
    }
}

}  // namespace Tumbra::Renderer2D
