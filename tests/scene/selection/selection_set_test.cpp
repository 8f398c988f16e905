#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "core/components/drawable_changed_component.h"
#include "core/components/drawable_component.h"
#include "core/context/selection_state.h"
#include "core/context/ui_invalidation.h"
#include "core/events/events.h"
#include "core/events/scene_events.h"
#include "scene/archetype/base_components.h"
#include "scene/selection/selection_set.h"
#include "scene/states/removal.h"
#include "scene/states/states_fixture.h"

namespace {

using Tumbra::ecs::entity;
namespace Scene = Tumbra::Scene;

int gNotifications = 0;
void onSelectionChanged(TmSelectionChangedEvent&) {
    ++gNotifications;
}

class SceneSelection : public StatesFixture {
protected:
    void SetUp() override {
        StatesFixture::SetUp();
        a = make(TmArchetype::kMarker, "a");
        b = make(TmArchetype::kMarker, "b");
        c = make(TmArchetype::kMarker, "c");
        TmOn<TmSelectionChangedEvent>().connect<&onSelectionChanged>();
    }

    static const TmSelection& selection() { return TmGlobals->get<TmSelection>(); }
    static std::uint32_t counter() {
        return TmGlobals->get<TmUiInvalidation>()[TmUiChange::Selection];
    }

    entity a{};
    entity b{};
    entity c{};
};

TEST_F(SceneSelection, AddingKeepsOrderAndMovesTheLead) {
    EXPECT_EQ(Scene::select(a, false), TmStatus::kSuccess);
    EXPECT_EQ(Scene::select(b, true), TmStatus::kSuccess);
    EXPECT_EQ(selection().selected, (std::vector<entity>{a, b}));
    EXPECT_EQ(selection().lead, b);
    EXPECT_EQ(selection().previous, a);
    EXPECT_EQ(gNotifications, 2);
    EXPECT_EQ(counter(), 2u);

    EXPECT_EQ(TmStatus::kSuccess, Scene::select(a, true));
    EXPECT_EQ(selection().selected, (std::vector<entity>{a, b}));
    EXPECT_EQ(selection().lead, a);
    EXPECT_EQ(selection().previous, b);
    EXPECT_EQ(gNotifications, 3);
    EXPECT_EQ(Scene::getSelectionState(a), TmSelectionState::kLead);
    EXPECT_EQ(Scene::getSelectionState(b), TmSelectionState::kActive);
    EXPECT_TRUE(TmSelectionState::kActive == b);
    EXPECT_TRUE(c != TmSelectionState::kActive);
}

TEST_F(SceneSelection, OnlyAChangeIsAnnounced) {
    EXPECT_EQ(TmStatus::kSuccess, Scene::select(a, false));
    EXPECT_EQ(TmStatus::kSuccess, Scene::select(a, false));
    EXPECT_EQ(selection().previous, a);
    EXPECT_EQ(gNotifications, 2);
    EXPECT_EQ(TmStatus::kSuccess, Scene::select(a, false));
    EXPECT_EQ(gNotifications, 2);
    EXPECT_EQ(counter(), 2u);
    EXPECT_EQ(TmStatus::kSuccess, Scene::deselect(c));
    EXPECT_EQ(gNotifications, 2);
}

TEST_F(SceneSelection, DeadAndRemovedEntitiesCannotBeSelected) {
    EXPECT_EQ(TmStatus::kSuccess, Scene::remove(b));
    EXPECT_EQ(Scene::select(b, false), TmStatus::kFailure);
    const entity bare = TmRegistry.create();
    TmRegistry.destroy(bare);
    EXPECT_EQ(Scene::select(bare, false), TmStatus::kFailure);
    EXPECT_EQ(gNotifications, 0);
}

TEST_F(SceneSelection, SetSelectionDropsRepeatsAndAnEmptyListClearsEverything) {
    EXPECT_EQ(TmStatus::kSuccess, Scene::select(b, false));
    TmGlobals->get<TmSelection>().pressed = b;
    EXPECT_EQ(Scene::setSelection({c, a, c}), TmStatus::kSuccess);
    EXPECT_EQ(selection().selected, (std::vector<entity>{c, a}));
    EXPECT_EQ(selection().lead, a);
    EXPECT_EQ(selection().pressed, b);
    EXPECT_EQ(gNotifications, 2);

    EXPECT_EQ(Scene::setSelection({}), TmStatus::kSuccess);
    EXPECT_EQ(selection().lead, Tumbra::ecs::null);
    EXPECT_EQ(selection().pressed, Tumbra::ecs::null);
    EXPECT_EQ(selection().previous, Tumbra::ecs::null);
    EXPECT_TRUE(selection().selected.empty());
    EXPECT_EQ(gNotifications, 3);
}

TEST_F(SceneSelection, AncestorsAreActiveChildrenUntilTheNextSelect) {
    const entity root = a;
    const entity mid = b;
    const entity child = c;
    parent(mid, root);
    parent(child, mid);
    EXPECT_EQ(TmStatus::kSuccess, Scene::select(child, false));
    EXPECT_EQ(selection().activeChildren, (std::vector<entity>{mid, root}));
    EXPECT_EQ(Scene::getSelectionState(child), TmSelectionState::kLead);
    EXPECT_EQ(Scene::getSelectionState(mid), TmSelectionState::kActiveChild);
    EXPECT_EQ(Scene::getSelectionState(root), TmSelectionState::kActiveChild);
    EXPECT_EQ(Scene::getSelectionState(marker), TmSelectionState::kUnselected);

    EXPECT_EQ(TmStatus::kSuccess, Scene::deselect(child));
    EXPECT_EQ(Scene::getSelectionState(child), TmSelectionState::kUnselected);
    EXPECT_EQ(Scene::getSelectionState(mid), TmSelectionState::kActiveChild);
    EXPECT_EQ(Scene::getSelectionState(root), TmSelectionState::kActiveChild);

    EXPECT_EQ(TmStatus::kSuccess, Scene::select(mid, false));
    EXPECT_EQ(selection().activeChildren, std::vector<entity>{root});
}

TEST_F(SceneSelection, DeselectAllFailsWhenNothingIsSelected) {
    EXPECT_EQ(Scene::deselectAll(), TmStatus::kFailure);
    EXPECT_EQ(gNotifications, 0);
    EXPECT_EQ(TmStatus::kSuccess, Scene::select(a, false));
    EXPECT_EQ(TmStatus::kSuccess, Scene::select(b, true));
    EXPECT_EQ(Scene::deselectAll(), TmStatus::kSuccess);
    EXPECT_TRUE(selection().selected.empty());
    EXPECT_EQ(selection().lead, Tumbra::ecs::null);
    EXPECT_EQ(selection().previous, a);
    EXPECT_EQ(gNotifications, 3);
    EXPECT_EQ(Scene::getSelectionState(b), TmSelectionState::kUnselected);
}

TEST_F(SceneSelection, GetSelectionFiltersByArchetypeAndRemoval) {
    EXPECT_EQ(TmStatus::kSuccess, Scene::setSelection({solver, a, b, c}));
    EXPECT_EQ(Scene::getSelection(TmArchetype::kMarker), (std::vector<entity>{a, b, c}));
    EXPECT_EQ(Scene::getSelection(TmArchetype::kSolver), std::vector<entity>{solver});
    TmRegistry.get<TmRemovedComponent>(b).value = true;
    EXPECT_EQ(Scene::getSelection(TmArchetype::kMarker), (std::vector<entity>{a, c}));
}

std::map<entity, int> gDrawableRebuilds;
void onDrawableChanged(Tumbra::ecs::registry&, entity e) {
    ++gDrawableRebuilds[e];
}

TEST_F(SceneSelection, DrawablesAreRebuiltAndFlaggedSelectedWhenSelected) {
    for (const entity e : {a, b}) {
        TmRegistry.get<TmDrawableComponent>(e).flag = true;
        TmRegistry.get<TmDrawableChangedComponent>(e).value = false;
    }
    // c has a drawable but no changed flag.
    TmRegistry.erase<TmDrawableChangedComponent>(c);
    TmRegistry.on_update<TmDrawableChangedComponent>().connect<&onDrawableChanged>();
    EXPECT_EQ(TmStatus::kSuccess, Scene::setSelection({a, c}));
    EXPECT_TRUE(TmRegistry.get<TmDrawableComponent>(a).flag);
    EXPECT_FALSE(TmRegistry.get<TmDrawableComponent>(b).flag);
    EXPECT_TRUE(TmRegistry.get<TmDrawableComponent>(c).flag);
    EXPECT_TRUE(TmRegistry.get<TmDrawableChangedComponent>(a).value);
    EXPECT_TRUE(TmRegistry.get<TmDrawableChangedComponent>(b).value);
    // Every drawable with a changed flag is rebuilt once, the markers' among them.
    EXPECT_EQ(gDrawableRebuilds[a], 1);
    EXPECT_EQ(gDrawableRebuilds[b], 1);
    EXPECT_EQ(gDrawableRebuilds.count(c), 0u);
    EXPECT_EQ(TmStatus::kSuccess, Scene::deselect(a));
    EXPECT_FALSE(TmRegistry.get<TmDrawableComponent>(a).flag);
    EXPECT_TRUE(TmRegistry.get<TmDrawableComponent>(c).flag);
}

}  // namespace
