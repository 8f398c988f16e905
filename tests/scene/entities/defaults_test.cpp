#include <gtest/gtest.h>

#include <numbers>
#include <stdexcept>
#include <vector>

#include "core/context/name_component.h"
#include "core/shared/archetype_component.h"
#include "scene/archetype/base_components.h"
#include "scene/connections/member_caches.h"
#include "scene/connections/membership.h"
#include "scene/entities/create.h"
#include "scene/entities/current_scene.h"
#include "scene/entities/entity_flags.h"
#include "scene/entities/names.h"
#include "scene/entities/scene_fixture.h"

namespace {

using Tumbra::ecs::entity;
namespace Scene = Tumbra::Scene;

struct DefaultRow {
    TmDefault slot;
    const char* name;
    TmArchetype archetype;
    bool internal;
};

/// The default entities in the order they are made.
const DefaultRow kDefaults[] = {
    {TmDefault::kTime, "defaultTime", TmArchetype::kGlobalTime, true},
    {TmDefault::kSimulationTrack, "defaultSimulationTrack", TmArchetype::kSimulationTrack, false},
    {TmDefault::kSimulationClip, "defaultSimulationClip", TmArchetype::kSimulationClip, false},
    {TmDefault::kInstrument, "defaultInstrument", TmArchetype::kInstrument, false},
    {TmDefault::kAnimationTrack, "defaultAnimationTrack", TmArchetype::kAnimationTrack, false},
    {TmDefault::kAnimationClip, "defaultAnimationClip", TmArchetype::kAnimationClip, false},
    {TmDefault::kPerspectiveCamera, "persp", TmArchetype::kCamera, false},
    {TmDefault::kLeftCamera, "left", TmArchetype::kCamera, false},
    {TmDefault::kTopCamera, "top", TmArchetype::kCamera, false},
    {TmDefault::kFrontCamera, "front", TmArchetype::kCamera, false},
    {TmDefault::kViewport1, "defaultViewport1", TmArchetype::kViewport, true},
    {TmDefault::kViewport2, "defaultViewport2", TmArchetype::kViewport, true},
    {TmDefault::kViewport3, "defaultViewport3", TmArchetype::kViewport, true},
    {TmDefault::kViewport4, "defaultViewport4", TmArchetype::kViewport, true},
    {TmDefault::kScene, "defaultScene", TmArchetype::kSolver, true},
};

using SceneDefaults = SceneFixture;

TEST_F(SceneDefaults, ExistInOrderWithTheirNamesArchetypesAndFlags) {
    // Entity 0 is taken at start-up, so the first default reuses index 0 at version 1.
    EXPECT_EQ(Tumbra::ecs::to_integral(slot(TmDefault::kTime)), 1048576u);
    std::uint32_t index = 0;
    for (const DefaultRow& row : kDefaults) {
        const entity e = slot(row.slot);
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Scene::getName(e), row.name);
        EXPECT_EQ(Tumbra::Archetypes::archetype(e), row.archetype);
        EXPECT_TRUE(Scene::isDefault(e));
        EXPECT_EQ(Scene::isInternal(e), row.internal);
        EXPECT_EQ(Scene::findByName(row.name, row.archetype), e);
        EXPECT_EQ(Tumbra::ecs::to_index(e), index++);
    }
    EXPECT_EQ(Scene::getCurrentScene(), slot(TmDefault::kScene));
    EXPECT_TRUE(Scene::ls(TmArchetype::kAny, false).empty());
    EXPECT_EQ(Scene::ls(TmArchetype::kAny, true).size(), std::size(kDefaults));
}

TEST_F(SceneDefaults, TheDefaultSceneHoldsEveryDefaultButTheTime) {
    const entity scene = slot(TmDefault::kScene);
    EXPECT_TRUE(Scene::getScenes(slot(TmDefault::kTime)).empty());
    std::vector<entity> members;
    for (const DefaultRow& row : kDefaults) {
        if (row.slot == TmDefault::kTime || row.slot == TmDefault::kScene) continue;
        const entity e = slot(row.slot);
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Scene::getScenes(e), std::vector<entity>{scene});
        EXPECT_EQ(TmRegistry.get<TmSceneComponent>(e).entity, scene);
        members.push_back(e);
    }
    // Members in the order the new solver assigns them.
    EXPECT_EQ(
        Scene::findMembers(scene),
        (std::vector<entity>{slot(TmDefault::kSimulationTrack), slot(TmDefault::kSimulationClip),
                             slot(TmDefault::kAnimationTrack), slot(TmDefault::kAnimationClip),
                             slot(TmDefault::kInstrument), slot(TmDefault::kPerspectiveCamera),
                             slot(TmDefault::kLeftCamera), slot(TmDefault::kTopCamera),
                             slot(TmDefault::kFrontCamera), slot(TmDefault::kViewport1),
                             slot(TmDefault::kViewport2), slot(TmDefault::kViewport3),
                             slot(TmDefault::kViewport4)}));
    EXPECT_TRUE(connected(slot(TmDefault::kTime), "currentTime", scene, "currentTime"));
}

TEST_F(SceneDefaults, TracksClipsInstrumentCamerasAndViewportsAreSetUp) {
    const entity simulationTrack = slot(TmDefault::kSimulationTrack);
    const entity simulationClip = slot(TmDefault::kSimulationClip);
    const entity animationTrack = slot(TmDefault::kAnimationTrack);
    const entity animationClip = slot(TmDefault::kAnimationClip);
    EXPECT_EQ(TmRegistry.get<TmTrackMembershipComponent>(simulationClip).entity, simulationTrack);
    EXPECT_EQ(TmRegistry.get<TmTrackMembershipComponent>(animationClip).entity, animationTrack);
    EXPECT_TRUE(Scene::isMemberOf(simulationTrack, slot(TmDefault::kInstrument)));
    const TmColor clipColor{0.15686275f, 0.20784314f, 0.19215687f, 1.0f};
    for (const entity clip : {simulationClip, animationClip}) {
        EXPECT_EQ(block(clip).getColor("color"), clipColor);
        EXPECT_TRUE(connected(slot(TmDefault::kTime), "currentTime", clip, "currentTime"));
    }

    struct CameraRow {
        TmDefault camera;
        TmDefault viewport;
        bool orthographic;
        double pitch;
        double yaw;
    };
    const double pi = std::numbers::pi;
    const CameraRow cameras[] = {
        {TmDefault::kPerspectiveCamera, TmDefault::kViewport1, false, 0.0, 0.0},
        {TmDefault::kLeftCamera, TmDefault::kViewport2, true, 0.0, pi / 2.0},
        {TmDefault::kTopCamera, TmDefault::kViewport3, true, -pi / 2.0, 0.0},
        {TmDefault::kFrontCamera, TmDefault::kViewport4, true, 0.0, 0.0},
    };
    for (const CameraRow& row : cameras) {
        const entity camera = slot(row.camera);
        SCOPED_TRACE(Scene::getName(camera));
        EXPECT_EQ(block(camera).getBoolean("orthographic"), row.orthographic);
        if (row.orthographic) {
            EXPECT_DOUBLE_EQ(block(camera).getAngular("pitch").value(), row.pitch);
            EXPECT_DOUBLE_EQ(block(camera).getAngular("yaw").value(), row.yaw);
        }
        EXPECT_TRUE(connected(camera, "startState", slot(row.viewport), "cameraState"));
    }
}

TEST_F(SceneDefaults, SlotsWithoutEntityThrow) {
    for (const int value : {9, 11, 13, 18}) {
        try {
            Scene::getDefault(static_cast<TmDefault>(value));
            ADD_FAILURE() << "slot " << value << " did not throw";
        } catch (const std::out_of_range& error) {
            EXPECT_STREQ(error.what(), "unordered_map::at: key not found");
        }
    }
}

TEST_F(SceneDefaults, ASecondSolverTakesTheDefaultsAsMembersToo) {
    const entity second = Scene::create(TmArchetype::kSolver, "rSolver", Tumbra::ecs::null);
    const entity scene = slot(TmDefault::kScene);
    for (const TmDefault member :
         {TmDefault::kSimulationTrack, TmDefault::kInstrument, TmDefault::kViewport4}) {
        EXPECT_EQ(Scene::getScenes(slot(member)), (std::vector<entity>{scene, second}));
        // The cache follows the latest membership of its kind.
        EXPECT_EQ(TmRegistry.get<TmSceneComponent>(slot(member)).entity, second);
    }
    EXPECT_EQ(Scene::getScene(slot(TmDefault::kInstrument)), scene);
    EXPECT_EQ(Scene::ls(TmArchetype::kAny, false), std::vector<entity>{second});
}

TEST_F(SceneDefaults, TheCurrentSceneFallsBackToTheDefaultScene) {
    const entity solver = Scene::create(TmArchetype::kSolver, "rSolver", Tumbra::ecs::null);
    EXPECT_EQ(Scene::setCurrentScene(solver), TmStatus::kSuccess);
    EXPECT_EQ(Scene::getCurrentScene(), solver);
    TmRegistry.get<TmRemovedComponent>(solver).value = true;
    EXPECT_EQ(Scene::getCurrentScene(), slot(TmDefault::kScene));
    TmRegistry.get<TmRemovedComponent>(solver).value = false;
    EXPECT_EQ(Scene::getCurrentScene(), solver);
    EXPECT_EQ(TmStatus::kSuccess, Scene::setCurrentScene(Tumbra::ecs::null));
    EXPECT_EQ(Scene::getCurrentScene(), slot(TmDefault::kScene));
}

class SceneBeforeDefaults : public SceneFixture {
protected:
    void SetUp() override {
        initScene = false;
        SceneFixture::SetUp();
    }
};

TEST_F(SceneBeforeDefaults, SolversClipsAndTheCurrentSceneNeedTheDefaults) {
    EXPECT_THROW(Scene::getCurrentScene(), std::out_of_range);
    EXPECT_THROW(Scene::create(TmArchetype::kSolver, "rSolver", Tumbra::ecs::null),
                 std::out_of_range);
    EXPECT_THROW(Scene::create(TmArchetype::kAnimationClip, "clip", Tumbra::ecs::null),
                 std::out_of_range);
    EXPECT_NE(Scene::create(TmArchetype::kMarker, "hip", Tumbra::ecs::null), Tumbra::ecs::null);
}

}  // namespace
