#include <gtest/gtest.h>

#include "core/context/context_state.h"
#include "core/context/live_manipulator.h"
#include "core/context/manipulator_state.h"
#include "core/context/selection_state.h"
#include "scene/animation/clip_animation.h"
#include "scene/connections/connections.h"
#include "scene/entities/current_scene.h"
#include "scene/entities/defaults.h"
#include "scene/entities/entity_flags.h"
#include "scene/entities/names.h"
#include "scene/graph/dependency_graph.h"
#include "scene/graph/scene_graph.h"
#include "scene/selection/selection_set.h"
#include "scene/states/clear.h"
#include "scene/states/duplicate.h"
#include "scene/states/entity_state.h"
#include "scene/states/states_fixture.h"

namespace {

using Tumbra::ecs::entity;
namespace Scene = Tumbra::Scene;

class SceneDuplicate : public StatesFixture {};

TEST_F(SceneDuplicate, CopiesValuesUnderTheNextFreeNameAndNothingElse) {
    TmPropertyBlock& source = block(marker);
    source.setScalar("mass", 2.5);
    source.setColor("color", TmColor{0.1f, 0.2f, 0.3f, 1.0f});
    source.setEnum("shapeType", 3);
    Tumbra::Math::Matrix4d matrix(1.0);
    matrix[3][0] = 4.0;
    source.setMatrix("inputMatrix", matrix);
    EXPECT_EQ(TmStatus::kSuccess, Scene::setInternal(marker, true));
    EXPECT_EQ(TmStatus::kSuccess, Scene::select(marker, false));

    const entity copy = Scene::duplicate(marker);
    ASSERT_TRUE(TmRegistry.valid(copy));
    EXPECT_EQ(Scene::getName(copy), "hip0");
    const TmPropertyBlock& copied = block(copy);
    EXPECT_EQ(copied.getScalar("mass"), 2.5);
    EXPECT_EQ(copied.getColor("color"), source.getColor("color"));
    EXPECT_EQ(copied.getEnum("shapeType"), 3);
    EXPECT_EQ(copied.getMatrix("inputMatrix"), matrix);
    for (const auto& [name, property] : source.properties())
        EXPECT_EQ(copied.findProperty(name)->getType(), property->getType()) << name;
    EXPECT_TRUE(logged("Unsupported property type not duplicated (kArray): offsetMatrix"));

    EXPECT_TRUE(Scene::getScenes(copy).empty());
    EXPECT_FALSE(Scene::isInternal(copy));
    EXPECT_EQ(Scene::getSelection(), std::vector<entity>{marker});
    EXPECT_EQ(Scene::getName(Scene::duplicate(marker)), "hip1");
}

TEST_F(SceneDuplicate, AddsDynamicPropertiesAndCarriesAClipsAnimation) {
    const entity clip = make(TmArchetype::kAnimationClip, "clip");
    block(clip).addProperty("extra", TmPropertyType::kString);
    block(clip).setString("extra", "kept");
    TmClipAnimation animation;
    animation[marker] = TmClipTarget{};
    TmRegistry.emplace_or_replace<TmClipAnimation>(clip, animation);

    const entity copy = Scene::duplicate(clip);
    EXPECT_EQ(block(copy).getString("extra"), "kept");
    ASSERT_TRUE(TmRegistry.all_of<TmClipAnimation>(copy));
    EXPECT_EQ(TmRegistry.get<TmClipAnimation>(copy).count(marker), 1u);
}

class OwningHost : public Tumbra::Host::Interface {
public:
    bool hasOwnership(entity e) override { return e == owned; }
    entity owned{Tumbra::ecs::null};
};

class SceneClear : public StatesFixture {};

TEST_F(SceneClear, KeepsDefaultsAndHostEntitiesAndResetsTheScene) {
    OwningHost owner;
    owner.owned = make(TmArchetype::kMarker, "owned");
    Tumbra::Host::setInterface(&owner);
    const entity group = make(TmArchetype::kGroup, "group");
    EXPECT_EQ(TmStatus::kSuccess, Scene::assign(marker, group));
    EXPECT_EQ(TmStatus::kSuccess, Scene::setCurrentScene(solver));
    EXPECT_EQ(TmStatus::kSuccess, Scene::select(marker, false));
    EXPECT_EQ(TmStatus::kSuccess, Scene::setMode(TmMode::kLiveMode));
    TmGlobals->get<TmLiveManipulator>().play = true;
    std::vector<entity> defaults;
    TmRegistry.each([&](entity e) {
        if (Scene::isDefault(e)) defaults.push_back(e);
    });
    ASSERT_EQ(defaults.size(), 15u);

    EXPECT_EQ(Scene::clear(), TmStatus::kSuccess);
    EXPECT_FALSE(TmRegistry.valid(marker));
    EXPECT_FALSE(TmRegistry.valid(solver));
    EXPECT_FALSE(TmRegistry.valid(group));
    EXPECT_TRUE(Scene::valid(owner.owned));
    for (const entity e : defaults) EXPECT_TRUE(Scene::valid(e));
    EXPECT_EQ(Scene::getCurrentScene(), slot(TmDefault::kScene));
    EXPECT_TRUE(TmGlobals->get<TmSelection>().selected.empty());
    EXPECT_EQ(TmGlobals->get<TmManipulator>().mode, TmMode::kPlaybackMode);
    EXPECT_FALSE(TmGlobals->get<TmLiveManipulator>().play);
    EXPECT_TRUE(Scene::findByName("hip", TmArchetype::kAny) == Tumbra::ecs::null);
    Tumbra::Host::setInterface(&host);
}

// Removed nodes that were dirty are swept at each frame's poll, so the dirty
// sets follow the live nodes over any number of create and clear rounds.
TEST_F(SceneClear, CreateAndClearRoundsLeaveTheDirtySetsFlat) {
    auto& dependencies = TmGlobals->get<TmDependencyGraph>();
    auto& scene = TmGlobals->get<TmSceneGraph>();
    const auto round = [&] {
        const entity s = make(TmArchetype::kSolver, "solver");
        for (const char* name : {"left", "right"})
            EXPECT_EQ(TmStatus::kSuccess, Scene::assign(make(TmArchetype::kMarker, name), s));
        EXPECT_EQ(Scene::clear(), TmStatus::kSuccess);
        dependencies.pollEvents();  // as each frame does
        scene.pollEvents();
    };
    round();
    const std::size_t dependencyDirty = dependencies.dirtyCount();
    const std::size_t sceneDirty = scene.dirtyCount();
    for (int i = 1; i < 1'000; ++i) {
        round();
        ASSERT_EQ(dependencies.dirtyCount(), dependencyDirty) << "round " << i;
        ASSERT_EQ(scene.dirtyCount(), sceneDirty) << "round " << i;
    }
    for (const auto id : dependencies.dirtyNodes()) EXPECT_TRUE(dependencies.has_vertex(id)) << id;
    for (const auto id : scene.dirtyNodes()) EXPECT_TRUE(scene.has_vertex(id)) << id;
}

}  // namespace
