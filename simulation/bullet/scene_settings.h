#pragma once

#include <cstdint>

#include "core/components/solver_component.h"
#include "core/ecs/entity.h"
#include "simulation/tolerances.h"

namespace Tumbra::Physics {

/// What a solver's scene is built from: the settings of the solver's
/// TmSolverComponent and TmSolverDrawableComponent as a reset reads them.
/// Every setting is kept, also those Bullet has no use for (physics_scene.h lists
/// where each one goes).
struct SceneSettings {
    TmSolverType solverType = TmSolverType::kStrong;
    bool temporalGaussSeidel = true;  ///< TGS: any solver type but 0
    /// Below this approach speed contacts do not bounce: 0.2 x 981 x the
    /// solver's factor (at least 0.001), units/s.
    double bounceThresholdVelocity = 0.2 * kToleranceSpeed;
    std::int32_t numThreads = 0;            ///< worker threads asked for, 0 and up
    bool persistentContactManifold = true;  ///< false: the separating-axis test
    bool enableStabilisation = false;
    bool enableEnhancedFriction = false;
    bool enableCCD = false;
    bool enableGPU = false;
    bool reportContacts = false;           ///< the solver draws contacts
    std::uint32_t positionIterations = 1;  ///< 1 to 255
    std::uint32_t velocityIterations = 1;  ///< 1 to 255
};

/// The settings of a solver, each clamped to its range.
SceneSettings readSceneSettings(ecs::entity solver);

}  // namespace Tumbra::Physics
