#include <gtest/gtest.h>

#include "scene/archetype/base_components.h"
#include "scene/entities/entity_flags.h"
#include "scene/graph/dependency_graph.h"
#include "scene/graph/entity_validity.h"
#include "scene/properties/property_queries.h"
#include "scene/states/destruction.h"
#include "scene/states/dirty.h"
#include "scene/states/entity_state.h"
#include "scene/states/removal.h"
#include "scene/states/states_fixture.h"
#include "scene/states/tags.h"

namespace {

using Tumbra::ecs::entity;
namespace Scene = Tumbra::Scene;

class SceneStateFlags : public StatesFixture {};

struct TagCase {
    const char* name;
    TmStatus (*set)(entity, bool);
    bool (*test)(entity);
};

TEST_F(SceneStateFlags, TagsStayWhenSetTwiceAndClearingAMissingOneIsIgnored) {
    for (const TagCase& tag : {TagCase{"default", &Scene::setDefault, &Scene::isDefault},
                               TagCase{"internal", &Scene::setInternal, &Scene::isInternal},
                               TagCase{"transient", &Scene::setTransient, &Scene::isTransient}}) {
        SCOPED_TRACE(tag.name);
        EXPECT_FALSE(tag.test(marker));
        EXPECT_EQ(tag.set(marker, false), TmStatus::kIgnored);
        EXPECT_EQ(tag.set(marker, true), TmStatus::kSuccess);
        EXPECT_EQ(tag.set(marker, true), TmStatus::kSuccess);
        EXPECT_TRUE(tag.test(marker));
        EXPECT_EQ(tag.set(marker, false), TmStatus::kSuccess);
        EXPECT_FALSE(tag.test(marker));
    }
    EXPECT_FALSE(Scene::isInitialised(marker));
    EXPECT_EQ(Scene::setInitialised(marker), TmStatus::kSuccess);
    EXPECT_EQ(Scene::setInitialised(marker), TmStatus::kSuccess);
    EXPECT_TRUE(Scene::isInitialised(marker));
}

TEST_F(SceneStateFlags, TagsOfADestroyedEntityAreGoneForItsNewVersion) {
    EXPECT_EQ(TmStatus::kSuccess, Scene::setTransient(marker, true));
    EXPECT_EQ(TmStatus::kSuccess, Scene::setInitialised(marker));
    ASSERT_EQ(Scene::destroyNow(marker), TmStatus::kSuccess);
    const entity recycled = make(TmArchetype::kMarker, "knee");
    ASSERT_EQ(Tumbra::ecs::to_index(recycled), Tumbra::ecs::to_index(marker));
    EXPECT_FALSE(Scene::isTransient(marker));
    EXPECT_FALSE(Scene::isInitialised(marker));
    EXPECT_FALSE(Scene::isTransient(recycled));
}

TEST_F(SceneStateFlags, SetDirtyAddsBitsOnlyWhenNoneIsSharedAndLogs) {
    ASSERT_EQ(Scene::getDirty(marker), TmDirty::kAny);
    EXPECT_EQ(Scene::setClean(marker, TmDirty::kAny), TmStatus::kSuccess);
    EXPECT_TRUE(logged("'" + number(marker) + "' was cleaned: kAny"));
    EXPECT_EQ(Scene::getDirty(marker), TmDirty::kNone);
    EXPECT_EQ(Scene::setClean(marker, TmDirty::kStartState), TmStatus::kSuccess);

    EXPECT_EQ(Scene::setDirty(marker, TmDirty::kAnyState), TmStatus::kSuccess);
    EXPECT_EQ(Scene::getDirty(marker), TmDirty::kAnyState);
    EXPECT_TRUE(logged("'" + number(marker) + "' was dirtied: kAnyState"));

    EXPECT_EQ(TmStatus::kSuccess, Scene::setClean(marker, TmDirty::kAny));
    EXPECT_EQ(TmStatus::kSuccess, Scene::setDirty(marker, TmDirty::kStartState));
    EXPECT_EQ(Scene::setDirty(marker, TmDirty::kAnyState), TmStatus::kSuccess);
    EXPECT_EQ(Scene::getDirty(marker), TmDirty::kStartState);
    EXPECT_TRUE(Scene::isDirty(marker, TmDirty::kAnyState));
    EXPECT_FALSE(Scene::isDirty(marker, TmDirty::kMembersChanged));
    EXPECT_EQ(Scene::getEvaluationStatus(marker), TmStatus::kIgnored);
}

TEST_F(SceneStateFlags, DirtyHandlingWithoutAnArchetypeFails) {
    const entity bare = TmRegistry.create();
    EXPECT_EQ(Scene::setDirty(bare, TmDirty::kAny), TmStatus::kFailure);
    EXPECT_EQ(Scene::setClean(bare, TmDirty::kAny), TmStatus::kFailure);
    EXPECT_FALSE(Scene::isDirty(bare, TmDirty::kAny));
    EXPECT_EQ(Scene::getDirty(bare), TmDirty::kNone);
    EXPECT_EQ(Scene::getEvaluationStatus(bare), TmStatus::kFailure);
    TmRegistry.emplace<TmEvaluationComponent>(bare);
    EXPECT_EQ(Scene::getDirty(bare), TmDirty::kAny);
    EXPECT_FALSE(Scene::isDirty(bare, TmDirty::kAny));
}

int gEnabledUpdates = 0;
void countEnabledUpdate(Tumbra::ecs::registry&, entity) {
    ++gEnabledUpdates;
}

TEST_F(SceneStateFlags, SetEnabledSignalsAndChangesTheTopology) {
    TmDependencyGraph& graph = TmGlobals->get<TmDependencyGraph>();
    graph.isValid();
    ASSERT_FALSE(graph.topologyChanged());
    TmRegistry.on_update<TmEnabledComponent>().connect<&countEnabledUpdate>();
    EXPECT_EQ(Scene::setEnabled(marker, false), TmStatus::kSuccess);
    EXPECT_EQ(gEnabledUpdates, 1);
    EXPECT_TRUE(graph.topologyChanged());
    EXPECT_FALSE(Scene::isEnabled(marker));
    EXPECT_EQ(TmStatus::kSuccess, Scene::setEnabled(marker, true));
    EXPECT_TRUE(Scene::isEnabled(marker));
    TmRegistry.get<TmUIEnabledComponent>(marker).value = false;
    EXPECT_FALSE(Scene::isEnabled(marker));
}

TEST_F(SceneStateFlags, GraphsAndPropertyReadsUseTheSceneTests) {
    EXPECT_TRUE(Tumbra::Graph::isValidEntity(marker));
    EXPECT_EQ(TmStatus::kSuccess, Scene::remove(marker));
    EXPECT_FALSE(Scene::valid(marker));
    EXPECT_FALSE(Tumbra::Graph::isValidEntity(marker));

    const auto isDirtyEntity = Tumbra::Properties::hooks().isDirtyEntity;
    ASSERT_NE(isDirtyEntity, nullptr);
    EXPECT_TRUE(isDirtyEntity(solver));
    EXPECT_EQ(TmStatus::kSuccess, Scene::setClean(solver, TmDirty::kAny));
    EXPECT_FALSE(isDirtyEntity(solver));
}

}  // namespace
