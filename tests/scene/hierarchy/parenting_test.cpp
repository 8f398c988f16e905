#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/api/hierarchy.h"
#include "core/components/parent_component.h"
#include "core/logging/loggers.h"
#include "scene/connections/membership.h"
#include "scene/hierarchy/hierarchy_fixture.h"
#include "scene/hierarchy/parenting.h"
#include "scene/states/removal.h"

namespace {

using Tumbra::ecs::entity;
using Entities = std::vector<entity>;
namespace Scene = Tumbra::Scene;
constexpr entity kNull = Tumbra::ecs::null;

entity parentComponent(entity e) {
    return TmRegistry.get<TmParentComponent>(e).entity;
}

/// hip -> spine -> (neck, arm); hip -> leg.
class SceneHierarchy : public HierarchyFixture {
protected:
    void SetUp() override {
        HierarchyFixture::SetUp();
        for (entity* e : {&hip, &spine, &neck, &arm, &leg}) *e = make(TmArchetype::kMarker, "m");
        EXPECT_EQ(TmStatus::kSuccess, Scene::setParent(spine, hip));
        EXPECT_EQ(TmStatus::kSuccess, Scene::setParent(neck, spine));
        EXPECT_EQ(TmStatus::kSuccess, Scene::setParent(arm, spine));
        EXPECT_EQ(TmStatus::kSuccess, Scene::setParent(leg, hip));
    }

    entity hip{}, spine{}, neck{}, arm{}, leg{};
};

}  // namespace

TEST_F(SceneHierarchy, SetParentKeepsTheComponentAndANullParentMakesARoot) {
    EXPECT_EQ(TmStatus::kSuccess,
              Tumbra::Logging::setLevel(TmLoggingLevel::kTrace, TmLoggingName::kScene));
    EXPECT_EQ(Scene::getParent(neck), spine);
    EXPECT_EQ(parentComponent(neck), spine);
    EXPECT_FALSE(TmSceneIsRoot(neck));

    EXPECT_EQ(TmSceneSetParent(neck, kNull), TmStatus::kSuccess);
    EXPECT_EQ(Scene::getParent(neck), kNull);
    EXPECT_EQ(parentComponent(neck), kNull);
    EXPECT_TRUE(TmSceneIsRoot(neck));
    EXPECT_EQ(Scene::root(neck), neck);
    EXPECT_EQ(Scene::getChildren(spine), Entities{arm});
    EXPECT_NE(records().find("has new parent: NULL"), std::string::npos) << records();

    // Re-parenting replaces the old parent.
    EXPECT_EQ(Scene::setParent(arm, leg), TmStatus::kSuccess);
    EXPECT_EQ(Scene::getChildren(spine), Entities{});
    EXPECT_EQ(Scene::getChildren(leg), Entities{arm});
    EXPECT_EQ(parentComponent(arm), leg);
}

TEST_F(SceneHierarchy, ParentsInTheOwnBranchOrWithoutNodeAreRefusedAndChangeNothing) {
    EXPECT_EQ(Scene::setParent(spine, neck), TmStatus::kInvalid);
    EXPECT_EQ(Scene::setParent(spine, spine), TmStatus::kInvalid);
    EXPECT_EQ(Scene::setParent(hip, arm), TmStatus::kInvalid);
    // So is a parent without a node: the child would be a root naming a parent.
    const entity bare = TmRegistry.create();
    EXPECT_EQ(Scene::setParent(spine, bare), TmStatus::kInvalid);
    TmRegistry.destroy(leg);
    EXPECT_EQ(Scene::setParent(spine, leg), TmStatus::kInvalid);
    EXPECT_EQ(Scene::getParent(spine), hip);
    EXPECT_EQ(parentComponent(spine), hip);
    EXPECT_EQ(Scene::getParent(hip), kNull);
    EXPECT_EQ(Scene::getChildren(spine), (Entities{neck, arm}));
    EXPECT_EQ(Scene::findHierarchy(arm), (Entities{hip, spine, neck, arm}));
    EXPECT_NE(records().find("its own ancestor"), std::string::npos) << records();
}

TEST_F(SceneHierarchy, BranchesAndHierarchiesWalkDepthFirstInParentingOrder) {
    EXPECT_EQ(Scene::findBranch(hip, true), (Entities{hip, spine, neck, arm, leg}));
    EXPECT_EQ(TmSceneFindBranch(spine, false), (Entities{neck, arm}));
    EXPECT_EQ(Scene::findBranch(neck, false), Entities{});
    for (const entity e : {hip, spine, neck, arm, leg}) {
        EXPECT_EQ(Scene::root(e), hip);
        EXPECT_EQ(TmSceneFindHierarchy(e), (Entities{hip, spine, neck, arm, leg}));
    }
    EXPECT_EQ(Scene::getChildCount(spine), 2u);
}

TEST_F(SceneHierarchy, ADisabledParentHidesTheLinkUpwardsOnly) {
    block(spine).setBoolean("enabled", false);
    EXPECT_EQ(Scene::getParent(neck), kNull);
    EXPECT_EQ(Scene::getParent(spine), hip);
    EXPECT_EQ(Scene::getChildren(spine), (Entities{neck, arm}));
    EXPECT_EQ(Scene::root(neck), hip);
}

TEST_F(SceneHierarchy, ARemovedChildIsCountedButNotListed) {
    EXPECT_EQ(TmStatus::kSuccess, Scene::remove(neck));
    EXPECT_EQ(Scene::getChildCount(spine), 2u);
    EXPECT_EQ(Scene::getChildren(spine), Entities{arm});
    EXPECT_EQ(Scene::getParent(neck), kNull);
    EXPECT_EQ(Scene::findBranch(hip, false), (Entities{spine, arm, leg}));
}

TEST_F(SceneHierarchy, QueriesOfDeadEntitiesAndEntitiesWithoutNodes) {
    const entity bare = TmRegistry.create();
    TmRegistry.destroy(leg);
    EXPECT_EQ(Scene::getChildren(leg), Entities{});
    EXPECT_EQ(Scene::getChildren(bare), Entities{});
    EXPECT_EQ(Scene::getChildCount(leg), 0u);
    EXPECT_EQ(Scene::getChildCount(bare), 0u);
    EXPECT_EQ(Scene::getParent(leg), kNull);
    EXPECT_EQ(Scene::root(leg), kNull);
    EXPECT_EQ(Scene::findHierarchy(leg), Entities{});
    EXPECT_NE(records().find("Attempted to get children of a TmNull"), std::string::npos)
        << records();
    EXPECT_NE(records().find("had no node"), std::string::npos) << records();
}

TEST_F(SceneHierarchy, RootsAreTheLiveTopsThatBelongToTheScene) {
    const entity solver = make(TmArchetype::kSolver, "rSolver");
    const entity stray = make(TmArchetype::kMarker, "stray");
    for (const entity e : {hip, spine, leg})
        EXPECT_EQ(TmStatus::kSuccess, Scene::assign(e, solver));
    Entities roots = TmSceneGetRoots(solver);
    EXPECT_NE(std::find(roots.begin(), roots.end(), hip), roots.end());
    EXPECT_EQ(std::find(roots.begin(), roots.end(), spine), roots.end());
    EXPECT_EQ(std::find(roots.begin(), roots.end(), stray), roots.end());
    EXPECT_EQ(TmStatus::kSuccess, Scene::remove(hip));
    roots = Scene::roots(solver);
    EXPECT_EQ(std::find(roots.begin(), roots.end(), hip), roots.end());
    EXPECT_NE(std::find(roots.begin(), roots.end(), spine), roots.end());
}

TEST_F(SceneHierarchy, ParenthoodIsTheSameArchetypeTopWithoutTheOwnBranch) {
    const entity group = make(TmArchetype::kGroup, "rGroup");
    EXPECT_EQ(TmStatus::kSuccess, Scene::setParent(hip, group));
    EXPECT_EQ(Scene::findParenthood(hip), Entities{});
    EXPECT_EQ(TmSceneFindParenthood(neck), (Entities{hip, spine, arm, leg}));
    EXPECT_EQ(Scene::findParenthood(spine), (Entities{hip, leg}));
    EXPECT_EQ(Scene::_findParenthood({neck, leg}), (Entities{spine, hip, group, hip, group}));
}

TEST_F(SceneHierarchy, GroupAndCharacterComeFromTheMemberCaches) {
    const entity group = make(TmArchetype::kGroup, "rGroup");
    const entity character = make(TmArchetype::kCharacter, "rCharacter");
    EXPECT_EQ(TmStatus::kSuccess, Scene::assign(arm, group));
    EXPECT_EQ(TmStatus::kSuccess, Scene::assign(arm, character));
    EXPECT_EQ(TmSceneGetGroup(arm), group);
    EXPECT_EQ(TmSceneGetCharacter(arm), character);
    EXPECT_EQ(Scene::getGroup(leg), kNull);
    EXPECT_EQ(Scene::getGroup(group), kNull);
    TmRegistry.destroy(arm);
    EXPECT_EQ(Scene::getCharacter(arm), kNull);
}
