#include "simulation/bullet/scene_settings.h"

#include <algorithm>

#include "core/components/solver_component.h"
#include "core/components/solver_drawable_component.h"
#include "core/context/registry.h"

namespace Tumbra::Physics {

namespace {

constexpr float kMinimumBounceFactor = 0.001f;
constexpr std::uint32_t kMaximumIterations = 255;

std::uint32_t iterations(std::uint32_t count) {
    return std::clamp<std::uint32_t>(count, 1, kMaximumIterations);
}

}  // namespace

SceneSettings readSceneSettings(ecs::entity solver) {
    const auto& settings = TmRegistry.get<TmSolverComponent>(solver);
    SceneSettings scene;
    scene.solverType = settings.type;
    scene.temporalGaussSeidel = settings.type != TmSolverType::kStable;
    // In single precision, as the factor is stored.
    scene.bounceThresholdVelocity =
        static_cast<double>(0.2f * static_cast<float>(kToleranceSpeed) *
                            std::max(settings.bounceThresholdVelocity, kMinimumBounceFactor));
    scene.numThreads = std::max(settings.numThreads, 0);
    scene.persistentContactManifold =
        settings.collisionDetectionType != TmCollisionDetection::kSAT || settings.enableGPU;
    scene.enableStabilisation = settings.enableStabilisation;
    scene.enableEnhancedFriction = settings.enableEnhancedFriction;
    scene.enableCCD = settings.enableCCD;
    scene.enableGPU = settings.enableGPU;
    scene.reportContacts = TmRegistry.get<TmSolverDrawableComponent>(solver).drawContacts;
    scene.positionIterations = iterations(settings.positionIterations);
    scene.velocityIterations = iterations(settings.velocityIterations);
    return scene;
}

}  // namespace Tumbra::Physics
