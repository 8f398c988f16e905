#include "core/context/registry.h"
#include "interface/2d_solver_draw/overlay_colors.h"
#include "interface/2d_solver_draw/overlay_drawing.h"
#include "interface/2d_solver_draw/overlays.h"
#include "render/drawables/drawable_lookups.h"
#include "render/util2d/px.h"

namespace Tumbra::Renderer2D {

namespace {

/// The projected points of one constraint: its anchors and the segments of
/// length `minimum` and `maximum` centred between them.
struct Segments {
    ImVec2 a, b, minA, minB, maxA, maxB;
};

Segments segments(const Anchors& anchors, const TmDistanceJointComponent& limits, double d) {
    const Math::Vector3d& a = anchors.parent;
    const Math::Vector3d& b = anchors.child;
    const Math::Vector3d m = (a + b) * 0.5;
    const double toMin = limits.minimum / d;
    const double toMax = limits.maximum / d;
    return {screen(a),
            screen(b),
            screen(m + (a - m) * toMin),
            screen(m + (b - m) * toMin),
            screen(m + (a - m) * toMax),
            screen(m + (b - m) * toMax)};
}

/// Draws one constraint `d` apart in colour c with its out-of-range pieces in r.
void drawConstraint(ImDrawList& list, const Segments& s, const TmDistanceJointComponent& limits,
                    double d, ImU32 c, ImU32 r) {
    const float one = Util2D::px(1);
    const float two = Util2D::px(2);
    const auto line = [&](ImVec2 from, ImVec2 to, ImU32 color, float thickness) {
        list.AddLine(from, to, color, thickness);
    };
    const auto redPieces = [&](ImVec2 endA, ImVec2 endB, float thickness) {
        line(s.a, endA, r, thickness);
        line(s.b, endB, r, thickness);
    };
    bool markMinimum = true;
    switch (limits.method) {
    case TmDistanceMethod::kMaximum:
        markMinimum = false;
        if (limits.maximum <= d) {
            line(s.maxA, s.maxB, c, one);
            redPieces(s.maxA, s.maxB, one);
        } else {
            line(s.a, s.b, c, one);
        }
        break;
    case TmDistanceMethod::kMinimum:
        if (d < limits.minimum) {
            line(s.a, s.b, c, two);
            redPieces(s.minA, s.minB, two);
        } else {
            line(s.minA, s.minB, c, one);
        }
        break;
    default:
        if (limits.minimum == limits.maximum) {
            if (limits.minimum <= d)
                line(s.minA, s.minB, c, one);
            else
                line(s.a, s.b, c, one);
            redPieces(s.minA, s.minB, one);
            break;
        }
        markMinimum = false;
        if (limits.minimum <= d) {
            line(s.minA, s.minB, c, one);
        } else {
            line(s.a, s.b, c, two);
            redPieces(s.minA, s.minB, one);
        }
        if (limits.maximum <= d) redPieces(s.maxA, s.maxB, one);
        list.AddCircleFilled(s.minA, one, c);
        list.AddCircleFilled(s.minB, one, c);
        break;
    }
    list.AddCircleFilled(markMinimum ? s.minA : s.maxA, one, c);
    list.AddCircleFilled(markMinimum ? s.minB : s.maxB, one, c);
    list.AddCircleFilled(s.a, two, c);
    list.AddCircleFilled(s.b, two, c);
}

}  // namespace

void DistanceConstraints(ecs::entity solver, const TmAnimationSample& animation,
                         const TmSimulationSample& simulation) {
    ImDrawList* list = overlayDrawList();
    if (!list) return;
    const Math::Matrix4d rest = Renderer3D::solverRest(solver);
    for (const auto& [constraint, limits] : animation.distanceJoints) {
        if (limits.stiffness == 0.0f || !drawableVisible(constraint)) continue;
        const auto* joint = TmRegistry.try_get<TmJointComponent>(constraint);
        Anchors anchors;
        if (!joint || !jointAnchors(*joint, simulation.transforms, rest, anchors)) continue;
        const Math::Vector3d m = (anchors.parent + anchors.child) * 0.5;
        if (!insideFrustum(anchors.parent) || !insideFrustum(anchors.child) || !insideFrustum(m))
            continue;
        const double d = Math::length(anchors.child - anchors.parent);
        if (d < 1e-4) continue;
        const ImU32 dimOrRed = packed(limits.stiffness < 0.0f ? gRedColor : gDimColor);
        drawConstraint(*list, segments(anchors, limits, d), limits, d,
                       packed(constraintColor(constraint)), dimOrRed);
    }
}

}  // namespace Tumbra::Renderer2D
