#include <gtest/gtest.h>

#include "scene/connections/member_caches.h"
#include "scene/entities/create.h"
#include "scene/entities/scene_fixture.h"
#include "wbc/system/rbdyn_components.h"
#include "wbc/system/rbdyn_system.h"
#include "wbc/system/wbc_components.h"
#include "wbc/system/wbc_system.h"

namespace {

using Tumbra::ecs::entity;
namespace Tb = Tumbra;

class WholeBodyRecords : public SceneFixture {
protected:
    static entity make(TmArchetype archetype, const char* name) {
        return Tb::Scene::create(archetype, name, Tb::ecs::null);
    }
};

TEST_F(WholeBodyRecords, OnlyACharacterGetsItsRecords) {
    // A character's create calls both post-constructors.
    const entity character = make(TmArchetype::kCharacter, "character");
    const entity marker = make(TmArchetype::kMarker, "marker");
    Tb::RBDynSystem::postConstructor(marker);
    Tb::WBCSystem::postConstructor(marker);
    EXPECT_TRUE(
        (TmRegistry.all_of<Tb::RbdynComponent, Tb::RbdynDynamicsComponent, Tb::RbdynComComponent,
                           Tb::RbdynConfigurationComponent, RbdynIsInitialised,
                           Tb::RbdynGraphComponent, Tb::RbdynConfigurationListComponent>(
            character)));
    EXPECT_TRUE(
        (TmRegistry.all_of<WbcIsInitialised, Tb::WbcProblemDescriptionComponent,
                           Tb::WbcQpProblemComponent, Tb::WbcProblemListComponent>(character)));
    EXPECT_EQ(TmRegistry.get<Tb::WbcQpProblemComponent>(character).tolerance, 1e-6);
    EXPECT_FALSE((TmRegistry.any_of<Tb::RbdynComponent, RbdynIsInitialised, WbcIsInitialised,
                                    Tb::WbcQpProblemComponent>(marker)));
    const entity solver = make(TmArchetype::kSolver, "solver");
    EXPECT_FALSE((TmRegistry.any_of<RbdynIsInitialised, WbcIsInitialised>(solver)));
}

TEST_F(WholeBodyRecords, AChangedEndEffectorTagsItsCharacter) {
    const entity character = make(TmArchetype::kCharacter, "character");
    const entity effector = make(TmArchetype::kEndEffector, "effector");
    TmRegistry.emplace_or_replace<TmCharacterComponent>(effector);
    Tb::WBCSystem::eefChanged(effector);
    EXPECT_FALSE(TmRegistry.all_of<EndEffectorChanged>(character));
    TmRegistry.replace<TmCharacterComponent>(effector, character);
    Tb::WBCSystem::eefChanged(effector);
    Tb::WBCSystem::eefChanged(effector);
    EXPECT_TRUE(TmRegistry.all_of<EndEffectorChanged>(character));
    TmRegistry.replace<TmCharacterComponent>(effector, make(TmArchetype::kMarker, "marker"));
    Tb::WBCSystem::eefChanged(effector);
    EXPECT_EQ(TmRegistry.storage<EndEffectorChanged>().size(), 1u) << "only characters are tagged";
}

}  // namespace
