#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/api/scene_states.h"
#include "core/api/selection.h"
#include "core/host/host_interface.h"
#include "scene/archetype/base_components.h"
#include "scene/entities/current_scene.h"
#include "scene/entities/defaults.h"
#include "scene/entities/names.h"
#include "scene/states/entity_state.h"
#include "scene/states/states_fixture.h"

namespace {

using Tumbra::ecs::entity;
namespace Scene = Tumbra::Scene;

class SceneStateExports : public StatesFixture {};

TEST_F(SceneStateExports, NegatedExportsAreExactNegations) {
    for (const bool removed : {false, true}) {
        TmRegistry.get<TmRemovedComponent>(marker).value = removed;
        EXPECT_EQ(TmSceneRemoved(marker), removed);
        EXPECT_EQ(TmSceneInvalid(marker), !TmSceneValid(marker));
    }
    for (const bool enabled : {false, true}) {
        EXPECT_EQ(TmStatus::kSuccess, TmSceneSetEnabled(marker, enabled));
        EXPECT_EQ(TmSceneIsEnabled(marker), enabled);
        EXPECT_EQ(TmSceneEnabled(marker), enabled);
        EXPECT_EQ(TmSceneIsDisabled(marker), !enabled);
        EXPECT_EQ(TmSceneDisabled(marker), !enabled);
    }
}

TEST_F(SceneStateExports, ForwardRemovalDestructionDuplicationAndSelection) {
    EXPECT_EQ(TmSceneSetTransient(marker, true), TmStatus::kSuccess);
    EXPECT_TRUE(TmSceneIsTransient(marker));
    EXPECT_EQ(TmSceneSetInitialised(marker), TmStatus::kSuccess);
    EXPECT_TRUE(TmSceneIsInitialised(marker));
    EXPECT_EQ(TmSceneGetEvaluationStatus(marker), TmStatus::kIgnored);

    EXPECT_EQ(TmSelect(marker, false), TmStatus::kSuccess);
    EXPECT_EQ(TmSceneGetSelectionState(marker), TmSelectionState::kLead);
    EXPECT_EQ(TmSceneSetSelection({solver, marker}), TmStatus::kSuccess);
    EXPECT_EQ(TmSceneGetSelection(TmArchetype::kMarker), std::vector<entity>{marker});
    EXPECT_EQ(TmDeselect(marker), TmStatus::kSuccess);
    EXPECT_EQ(TmDeselectAll(), TmStatus::kSuccess);
    EXPECT_EQ(TmDeselectAll(), TmStatus::kFailure);

    EXPECT_EQ(TmSceneRemove(marker), TmStatus::kSuccess);
    EXPECT_EQ(TmSceneUnremove(marker), TmStatus::kSuccess);
    const entity copy = TmSceneDuplicate(marker);
    EXPECT_EQ(Scene::getName(copy), "hip0");
    EXPECT_EQ(TmSceneDestroy(copy), TmStatus::kSuccess);
    EXPECT_FALSE(TmRegistry.valid(copy));
    EXPECT_EQ(TmSceneClear(), TmStatus::kSuccess);
    EXPECT_FALSE(TmRegistry.valid(marker));
}

/// Counts the typed setter calls that the default duplicate makes through it.
class CountingHost : public Tumbra::Host::Interface {
public:
    TmStatus setScalar(entity e, const std::string& name, double value, bool undoable) override {
        ++scalars;
        return Interface::setScalar(e, name, value, undoable);
    }
    void message(std::string text, TmLoggingLevel level) override {
        if (level == TmLoggingLevel::kWarning) messages.push_back(std::move(text));
    }
    int scalars = 0;
    std::vector<std::string> messages;
};

class SceneStateHooks : public StatesFixture {};

TEST_F(SceneStateHooks, DefaultDuplicateGoesThroughTheInterface) {
    CountingHost counting;
    block(marker).setScalar("mass", 3.0);
    const entity copy = counting.duplicate(marker);
    EXPECT_EQ(Scene::getName(copy), "hip0");
    EXPECT_EQ(block(copy).getScalar("mass"), 3.0);
    EXPECT_GT(counting.scalars, 0);
    EXPECT_NE(std::find(counting.messages.begin(), counting.messages.end(),
                        "Unsupported property type not duplicated (kArray): offsetMatrix"),
              counting.messages.end());
    EXPECT_TRUE(Scene::getScenes(copy).empty());
}

TEST_F(SceneStateHooks, DefaultSelectionRemoveAndClearActOnTheScene) {
    EXPECT_EQ(host.select(marker, false), TmStatus::kSuccess);
    EXPECT_EQ(host.getSelection(), std::vector<entity>{marker});
    EXPECT_EQ(host.setSelection({solver}), TmStatus::kSuccess);
    EXPECT_EQ(host.getSelection(), std::vector<entity>{solver});
    EXPECT_EQ(host.remove(marker), TmStatus::kSuccess);
    EXPECT_TRUE(Scene::isRemoved(marker));
    EXPECT_EQ(host.remove(slot(TmDefault::kViewport1)), TmStatus::kIgnored);
    EXPECT_EQ(host.clear(), TmStatus::kSuccess);
    EXPECT_FALSE(TmRegistry.valid(solver));
    EXPECT_TRUE(host.getSelection().empty());
}

}  // namespace
