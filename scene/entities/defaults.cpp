#include "scene/entities/defaults.h"

#include <array>
#include <numbers>
#include <string>
#include <unordered_map>

#include "core/context/initialised.h"
#include "core/context/registry.h"
#include "core/debug/assert.h"
#include "core/math/angle.h"
#include "core/shared/color.h"
#include "scene/connections/connections.h"
#include "scene/connections/membership.h"
#include "scene/entities/checked_at.h"
#include "scene/entities/create.h"
#include "scene/entities/current_scene.h"
#include "scene/entities/entity_flags.h"
#include "scene/entities/names.h"
#include "scene/entities/scene_logger.h"
#include "scene/properties/property_block.h"
#include "scene/properties/property_queries.h"
#include "scene/states/state_hooks.h"

namespace Tumbra::Scene {

namespace {

/// The wiring of the default entities, which holds on a fresh scene.
void wire(TmStatus status) {
    TM_ASSERT(status == TmStatus::kSuccess, "the default entities wire up on a fresh scene");
}

/// The default entities by slot: filled once by `init`, never changed;
/// process-wide, as the library starts once per process.
std::unordered_map<TmDefault, ecs::entity>& defaults() {
    static std::unordered_map<TmDefault, ecs::entity> table;
    return table;
}

ecs::entity createDefault(TmDefault slot, TmArchetype archetype, const std::string& name) {
    const ecs::entity entity = create(archetype, name, ecs::null);
    defaults()[slot] = entity;
    return entity;
}

TmPropertyBlock& blockOf(ecs::entity entity) {
    return TmRegistry.get<TmPropertyBlock>(entity);
}

/// The colour of the default clips: (40, 53, 49) of 255.
constexpr TmColor kClipColor{40.0f / 255.0f, 53.0f / 255.0f, 49.0f / 255.0f, 1.0f};

void makeOrthographic(ecs::entity camera, double pitch, double yaw) {
    TmPropertyBlock& block = blockOf(camera);
    block.setBoolean("orthographic", true);
    block.setAngular("pitch", Math::Radd(pitch));
    block.setAngular("yaw", Math::Radd(yaw));
}

/// The scene model answers the property block's questions about entities.
void installPropertyHooks() {
    Properties::Hooks& hooks = Properties::hooks();
    hooks.getName = &getName;
    hooks.isDefault = &isDefault;
    hooks.isInternal = &isInternal;
    installStateHooks();
}

}  // namespace

ecs::entity getDefault(TmDefault slot) {
    Context::requireInitialised("TmSceneGetDefault");
    return checkedAt(defaults(), slot);
}

TmStatus init() {
    logger();  // the "Scene" logger, from here on for all of Tumbra::Scene
    installPropertyHooks();

    const ecs::entity time =
        createDefault(TmDefault::kTime, TmArchetype::kGlobalTime, "defaultTime");
    wire(setInternal(time, true));
    wire(setDefault(time, true));

    const ecs::entity simulationTrack = createDefault(
        TmDefault::kSimulationTrack, TmArchetype::kSimulationTrack, "defaultSimulationTrack");
    const ecs::entity simulationClip = createDefault(
        TmDefault::kSimulationClip, TmArchetype::kSimulationClip, "defaultSimulationClip");
    const ecs::entity instrument =
        createDefault(TmDefault::kInstrument, TmArchetype::kInstrument, "defaultInstrument");
    blockOf(simulationClip).setColor("color", kClipColor);
    for (const ecs::entity entity : {simulationTrack, simulationClip, instrument})
        wire(setDefault(entity, true));
    wire(assign(simulationClip, simulationTrack));
    wire(assign(simulationTrack, instrument));

    const ecs::entity animationTrack = createDefault(
        TmDefault::kAnimationTrack, TmArchetype::kAnimationTrack, "defaultAnimationTrack");
    const ecs::entity animationClip = createDefault(
        TmDefault::kAnimationClip, TmArchetype::kAnimationClip, "defaultAnimationClip");
    blockOf(animationClip).setColor("color", kClipColor);
    wire(setDefault(animationTrack, true));
    wire(setDefault(animationClip, true));
    wire(assign(animationClip, animationTrack));

    const ecs::entity persp =
        createDefault(TmDefault::kPerspectiveCamera, TmArchetype::kCamera, "persp");
    const ecs::entity left = createDefault(TmDefault::kLeftCamera, TmArchetype::kCamera, "left");
    const ecs::entity top = createDefault(TmDefault::kTopCamera, TmArchetype::kCamera, "top");
    const ecs::entity front = createDefault(TmDefault::kFrontCamera, TmArchetype::kCamera, "front");
    makeOrthographic(front, 0.0, 0.0);
    makeOrthographic(top, -std::numbers::pi / 2.0, 0.0);
    makeOrthographic(left, 0.0, std::numbers::pi / 2.0);
    for (const ecs::entity camera : {persp, left, top, front}) wire(setDefault(camera, true));

    const std::array<ecs::entity, 4> viewports{
        createDefault(TmDefault::kViewport1, TmArchetype::kViewport, "defaultViewport1"),
        createDefault(TmDefault::kViewport2, TmArchetype::kViewport, "defaultViewport2"),
        createDefault(TmDefault::kViewport3, TmArchetype::kViewport, "defaultViewport3"),
        createDefault(TmDefault::kViewport4, TmArchetype::kViewport, "defaultViewport4"),
    };
    for (const ecs::entity viewport : viewports) wire(setDefault(viewport, true));
    for (const ecs::entity viewport : viewports) wire(setInternal(viewport, true));
    const std::array<ecs::entity, 4> cameras{persp, left, top, front};
    for (std::size_t i = 0; i < cameras.size(); ++i)
        wire(connect(cameras[i], "startState", viewports[i], "cameraState"));

    const ecs::entity scene =
        createDefault(TmDefault::kScene, TmArchetype::kSolver, "defaultScene");
    wire(setDefault(scene, true));
    wire(setInternal(scene, true));
    wire(setCurrentScene(scene));
    return TmStatus::kSuccess;
}

}  // namespace Tumbra::Scene
