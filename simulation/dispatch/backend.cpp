#include "simulation/dispatch/backend.h"

#include "core/components/change_flags.h"
#include "core/components/solver_component.h"
#include "core/context/context_state.h"
#include "core/context/registry.h"
#include "simulation/world/fetch_restore.h"
#include "simulation/world/physx_system.h"
#include "simulation/world/stepping.h"
#include "wbc/system/rbdyn_system.h"
#include "wbc/system/wbc_system.h"

namespace Tumbra::PhysicsSystem {

namespace {

constexpr BackendSteps<std::int32_t> kModels{{&RBDynSystem::update, &RBDynSystem::fetch}};

constexpr Backend kOff{BackendKind::kOff, false, true, {}, {}, {}, {}, kModels};
constexpr Backend kNone{BackendKind::kNone, false, false, {}, {}, {}, {}, kModels};
constexpr Backend kRigid{BackendKind::kRigid,
                         true,
                         true,
                         {{&PhysXSystem::reset}},
                         {{&PhysXSystem::simulate}},
                         {{&PhysXSystem::fetch}},
                         {{&PhysXSystem::restore}},
                         kModels};
constexpr Backend kWholeBody{BackendKind::kWholeBody,
                             false,
                             true,
                             {{&WBCSystem::reset}},
                             {{&WBCSystem::simulate}},
                             {{&WBCSystem::fetch}},
                             {{&WBCSystem::restore}},
                             kModels};
// The bodies take what whole-body control wrote, so that the manipulator
// grabs them where the frame shows them; a restore puts both back.
constexpr Backend kLiveWholeBody{BackendKind::kLiveWholeBody,
                                 true,
                                 true,
                                 {{&WBCSystem::reset}},
                                 {{&WBCSystem::simulate}},
                                 {{&WBCSystem::fetch, &PhysXSystem::restore}},
                                 {{&PhysXSystem::restore, &WBCSystem::restore}},
                                 kModels};

}  // namespace

void Backend::reset(ecs::entity solver) const {
    resetSteps(solver);
    TmRegistry.patch<TmNewSceneComponent>(solver,
                                          [](TmNewSceneComponent& flag) { flag.value = false; });
}

void Backend::simulate(ecs::entity solver, std::int32_t frame) const {
    if (const auto* flag = TmRegistry.try_get<TmNewSceneComponent>(solver); flag && flag->value)
        reset(solver);
    simulateSteps(solver, frame);
}

const Backend& backendOf(ecs::entity solver) {
    const TmSolverType type = TmRegistry.get<TmSolverComponent>(solver).type;
    const bool live = Scene::getMode() == TmMode::kLiveMode;
    if (type == TmSolverType::kWholeBodyControl) return live ? kLiveWholeBody : kWholeBody;
    if (live || type == TmSolverType::kStable || type == TmSolverType::kStrong) return kRigid;
    return type == TmSolverType::kOff ? kOff : kNone;
}

}  // namespace Tumbra::PhysicsSystem
