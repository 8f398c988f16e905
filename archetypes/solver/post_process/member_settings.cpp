#include <cstdint>

#include "archetypes/solver/post_process/members.h"
#include "archetypes/solver/post_process/post_process.h"
#include "core/components/drive_component.h"
#include "core/components/group_ui_component.h"
#include "core/components/joint_component.h"
#include "core/components/limit_component.h"
#include "core/components/marker_ui_component.h"
#include "core/components/rigid_component.h"
#include "core/components/solver_component.h"
#include "core/components/solver_ui_component.h"
#include "core/context/registry.h"
#include "core/logging/loggers.h"
#include "scene/connections/member_caches.h"
#include "scene/entities/entity_printer.h"
#include "scene/states/entity_state.h"
#include "simulation/dispatch/physics_system.h"

namespace Tumbra::PostProcess {

void Characters(ecs::entity solver) {
    if (PhysicsSystem::resetModels(solver) == TmStatus::kSuccess) return;
    Logging::log(TmLoggingLevel::kDebug, TmLoggingName::kSolver)
        << fmt::format("RBDynSystem::reset({}) failed", solver) << std::endl;
}

void Drives(ecs::entity solver) {
    const auto& settings = TmRegistry.get<TmSolverComponent>(solver);
    for (const ecs::entity member : liveMembers(solver, TmArchetype::kAny)) {
        auto* drive = TmRegistry.try_get<TmDriveComponent>(member);
        if (!drive) continue;
        drive->maxLinearForce = settings.maxLinearDriveForce;
        drive->maxAngularForce = settings.maxAngularDriveForce;
    }
}

void Limits(ecs::entity solver) {
    const auto& m = TmRegistry.get<TmSolverUIComponent>(solver);
    for (const ecs::entity member : liveMembers(solver, TmArchetype::kAny)) {
        const auto* joint = TmRegistry.try_get<TmJointComponent>(member);
        auto* limit = TmRegistry.try_get<TmLimitComponent>(member);
        if (!joint || !limit || !Scene::valid(joint->child)) continue;
        const auto* child = TmRegistry.try_get<TmMarkerUIComponent>(joint->child);
        if (!child) continue;
        const float s = child->limitStiffness;
        const float d = child->limitDampingRatio;
        limit->angularStiffness = s * m.angularLimitStiffness;
        limit->angularDamping = s * d * m.angularLimitDamping;
        limit->linearStiffness = s * m.linearLimitStiffness;
        limit->linearDamping = s * d * m.linearLimitDamping;
    }
}

void CollisionGroups(ecs::entity solver) {
    for (const ecs::entity member : liveMembers(solver, TmArchetype::kAny)) {
        const auto* group = TmRegistry.try_get<TmGroupComponent>(member);
        const auto* ui = TmRegistry.try_get<TmMarkerUIComponent>(member);
        if (!group || !ui || !isActiveGroup(group->entity)) continue;
        std::int32_t c = ui->collisionGroup;
        if (c == -1) {
            c = 0;
        } else if (c == 0 && !TmRegistry.get<TmGroupUIComponent>(group->entity).selfCollide) {
            // The group's markers share one id, so they do not collide with each other.
            c = static_cast<std::int32_t>(static_cast<std::uint32_t>(group->entity) + 256u);
        }
        TmRegistry.get<TmRigidComponent>(member).collisionGroup = c;
    }
}

}  // namespace Tumbra::PostProcess
