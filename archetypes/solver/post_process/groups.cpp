
#include "archetypes/solver/post_process/members.h"
#include "archetypes/solver/post_process/post_process.h"
#include "core/components/drive_component.h"
#include "core/components/group_ui_component.h"
#include "core/components/limit_component.h"
#include "core/components/marker_ui_component.h"
#include "core/components/rigid_component.h"
#include "core/components/solver_ui_component.h"
#include "core/context/registry.h"
#include "scene/connections/member_caches.h"

namespace Tumbra::PostProcess {
namespace {

/// A marker's behaviour, linear motion and gains after its group's say.
struct ResolvedDrive {
    TmBehaviour behaviour;
    TmMotion motion;
    float linearStiffness;
    float angularStiffness;
    float linearRatio;
    float angularRatio;
};

ResolvedDrive resolve(ecs::entity marker) {
    const auto& ui = TmRegistry.get<TmMarkerUIComponent>(marker);
    ResolvedDrive d{ui.inputType,
                    ui.linearMotion,
                    ui.linearMotion != TmMotion::kLocked ? ui.linearStiffness : 0.0f,
                    ui.angularStiffness,
                    ui.linearDampingRatio,
                    ui.angularDampingRatio};
    const TmGroupComponent* group = TmRegistry.try_get<TmGroupComponent>(marker);
    if (group && isActiveGroup(group->entity)) {
        const auto& g = TmRegistry.get<TmGroupUIComponent>(group->entity);
        if (d.motion == TmMotion::kInherit) d.motion = g.linearMotion;
        if (d.behaviour == TmBehaviour::kInherit) d.behaviour = g.inputType;
        d.linearStiffness *= g.linearStiffness;
        d.angularStiffness *= g.angularStiffness;
        d.linearRatio *= g.linearDampingRatio;
        d.angularRatio *= g.angularDampingRatio;
    } else if (d.behaviour != TmBehaviour::kKinematic) {
        d.behaviour = TmBehaviour::kDynamic;
    }
    if (!ui.useRootStiffness && d.motion != TmMotion::kFree) {
        d.linearStiffness = 0.0f;
        d.linearRatio = 0.0f;
    }
    return d;
}

/// A drive's stiffness and damping from a stiffness k and damping ratio r.
struct Gains {
    float stiffness;
    float damping;
};

Gains gains(float k, float r, bool useStrength) {
    if (k < 0.0f) return {0.0f, 0.0f};
    if (!useStrength) return {k, r * k};
    const float w = 2.0f * 180.0f * k;
    return {w * w, 2.0f * r * w};
}

}  // namespace

void Groups(ecs::entity solver) {
    const auto& multipliers = TmRegistry.get<TmSolverUIComponent>(solver);
    for (const ecs::entity marker : liveMembers(solver, TmArchetype::kMarker)) {
        const ResolvedDrive d = resolve(marker);
        TmRegistry.get<TmRigidComponent>(marker).kinematic = d.behaviour == TmBehaviour::kKinematic;
        auto& limit = TmRegistry.get<TmLimitComponent>(marker);
        limit.x = limit.y = limit.z = d.motion == TmMotion::kFree ? 0.0f : -1.0f;

        const bool useStrength = TmRegistry.get<TmMarkerUIComponent>(marker).useStrength;
        const Gains linear = gains(d.linearStiffness, d.linearRatio, useStrength);
        const Gains angular = gains(d.angularStiffness, d.angularRatio, useStrength);
        auto& drive = TmRegistry.get<TmDriveComponent>(marker);
        drive.linearStiffness = linear.stiffness * multipliers.linearDriveStiffness;
        drive.linearDamping = linear.damping * multipliers.linearDriveDamping;
        drive.angularStiffness = angular.stiffness * multipliers.angularDriveStiffness;
        drive.angularDamping = angular.damping * multipliers.angularDriveDamping;
    }
}

}  // namespace Tumbra::PostProcess
