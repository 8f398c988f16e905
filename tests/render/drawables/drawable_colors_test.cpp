#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/components/change_flags.h"
#include "core/components/collision_group_component.h"
#include "core/components/color_component.h"
#include "core/components/drawable_component.h"
#include "core/components/frozen_component.h"
#include "core/components/live_mask_component.h"
#include "core/components/masked_component.h"
#include "core/components/rigid_component.h"
#include "core/context/application_selection.h"
#include "core/context/manipulator_state.h"
#include "core/context/registry.h"
#include "core/context/selection_state.h"
#include "render/drawables/drawable_colors.h"
#include "scene/entities/current_scene.h"
#include "scene/states/states_fixture.h"

namespace {

using namespace Tumbra::Renderer3D;

std::string str(const TmColor& c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) +
           ", " + std::to_string(c.a) + ")";
}

bool near(const TmColor& a, const TmColor& b) {
    return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f &&
           std::abs(a.b - b.b) < 1e-3f && std::abs(a.a - b.a) < 1e-3f;
}

/// The marker "hip" of the solver, in a mid red, outside interaction.
class DrawableColorsTest : public StatesFixture {
protected:
    void SetUp() override {
        StatesFixture::SetUp();
        TmGlobals->get<TmManipulator>().active = false;
        // As the marker's start state stores its "color": the value, the
        // further colours reset.
        TmRegistry.replace<TmColorComponent>(marker, TmColorComponent{kColor});
        TmRegistry.get<TmMeshChangedComponent>(marker).render = false;
    }
    TmDrawableComponent& drawable(Tumbra::ecs::entity e) {
        return TmRegistry.get<TmDrawableComponent>(e);
    }
    TmRigidComponent& rigid() { return TmRegistry.get<TmRigidComponent>(marker); }

    const TmColor kColor{0.5f, 0.25f, 0.25f, 1.0f};
};

TEST_F(DrawableColorsTest, StateAndHighlightRulesInOrder) {
    struct Case {
        const char* name;
        bool selected, kinematic, pending;
        TmColor color, outline;
    };
    const TmColor highlighted{0.7f, 0.35f, 0.35f, 1.0f};
    const std::vector<Case> cases = {
        {"plain", false, false, false, kColor, kColor},
        {"selected", true, false, false, highlighted, Colors::kSelection},
        {"kinematic", false, true, false, Colors::kInactive, Colors::kQuietOutline},
        {"kinematic and selected", true, true, false, Colors::kInactive, Colors::kSelection},
        {"pending mesh", false, false, true, Colors::kPendingMesh, kColor},
        {"pending mesh, selected", true, false, true, Colors::kPendingMesh, Colors::kSelection},
    };
    for (const Case& c : cases) {
        drawable(marker).flag = c.selected;
        rigid().kinematic = c.kinematic;
        TmRegistry.get<TmMeshChangedComponent>(marker).render = c.pending;
        const DrawableColors got = _computeColor(marker, solver);
        EXPECT_TRUE(near(got.color, c.color)) << c.name << ": " << str(got.color);
        EXPECT_TRUE(near(got.outlineColor, c.outline)) << c.name << ": " << str(got.outlineColor);
        EXPECT_TRUE(got.lit) << c.name;
    }
}

TEST_F(DrawableColorsTest, KinematicBeatsMaskedWhichBeatsFrozen) {
    const TmColor frozen{0.25f, 0.125f, 0.625f, 1.0f};  // half way to opaque blue
    struct Case {
        bool kinematic, masked, frozen;
        TmColor color, outline;
    };
    const std::vector<Case> cases = {
        {false, false, true, frozen, kColor},
        {false, true, false, Colors::kInactive, kColor},
        {false, true, true, Colors::kInactive, kColor},
        {true, false, true, Colors::kInactive, Colors::kQuietOutline},
        {true, true, true, Colors::kInactive, Colors::kQuietOutline},
    };
    for (const Case& c : cases) {
        rigid().kinematic = c.kinematic;
        TmRegistry.remove<TmMaskedComponent>(marker);
        TmRegistry.remove<TmFrozenComponent>(marker);
        if (c.masked) TmRegistry.emplace<TmMaskedComponent>(marker);
        if (c.frozen) TmRegistry.emplace<TmFrozenComponent>(marker);
        const DrawableColors got = _computeColor(marker, solver);
        const std::string name = std::string(c.kinematic ? "kinematic " : "") +
                                 (c.masked ? "masked " : "") + (c.frozen ? "frozen" : "");
        EXPECT_TRUE(near(got.color, c.color)) << name << ": " << str(got.color);
        EXPECT_TRUE(near(got.outlineColor, c.outline)) << name << ": " << str(got.outlineColor);
    }
}

TEST_F(DrawableColorsTest, MaterialDisplayTypesShowTheirShadeOutsideInteraction) {
    rigid().displayMass = 0.3f;
    rigid().displayFriction = 0.6f;
    rigid().displayRestitution = 0.9f;
    drawable(marker).displayType = TmDisplayType::kDefault;  // takes the solver's
    const std::vector<std::pair<TmDisplayType, float>> cases = {
        {TmDisplayType::kMass, 0.3f},
        {TmDisplayType::kFriction, 0.6f},
        {TmDisplayType::kRestitution, 0.9f}};
    for (const auto& [type, shade] : cases) {
        drawable(solver).displayType = type;
        const TmColor got = _computeColor(marker, solver).color;
        EXPECT_TRUE(near(got, {shade, shade, shade, 1.0f}))
            << "type " << static_cast<int>(type) << ": " << str(got);
    }
    drawable(solver).displayType = TmDisplayType::kConstant;  // changes nothing here
    EXPECT_TRUE(near(_computeColor(marker, solver).color, kColor));
}

TEST_F(DrawableColorsTest, TheCollisionGroupViewGreysAllButTheListedGroupsAndIsNeverLit) {
    const auto group = TmRegistry.create();
    TmRegistry.emplace<TmCollisionGroupComponent>(group, TmCollisionGroupComponent{7});
    TmRegistry.emplace<TmColorComponent>(group).value = TmColor{0.0f, 0.0f, 1.0f, 1.0f};
    TmGlobals->get<Tumbra::TmApplicationSelection>().entities = {group};
    rigid().collisionGroup = 3;
    DrawableColors got = _computeColor(marker, solver);
    EXPECT_TRUE(near(got.color, Colors::kInactive)) << str(got.color);
    EXPECT_FALSE(got.lit);
    rigid().collisionGroup = 7;
    got = _computeColor(marker, solver);
    EXPECT_TRUE(near(got.color, {0.0f, 0.0f, 1.0f, 1.0f})) << str(got.color);
    EXPECT_FALSE(got.lit);
    TmGlobals->get<Tumbra::TmApplicationSelection>().entities.clear();
}

TEST_F(DrawableColorsTest, ClusterPiecesStepTheHueWrappingAt250) {
    TmRegistry.get<TmColorComponent>(marker).value = TmColor::fromHsv({20.0f, 1.0f, 1.0f});
    TmClusterPieces pieces;
    pieces.hueShift = 30.0f;
    for (std::uint64_t index : {0u, 1u, 9u}) {
        const DrawableColors got = _computeClusterColor(marker, solver, pieces, index);
        const float expected = std::fmod(float(index) * 30.0f + 20.0f, 250.0f);
        EXPECT_NEAR(got.color.toHsv().hue, expected, 0.5f) << "piece " << index;
        EXPECT_TRUE(near(got.color, got.outlineColor)) << "piece " << index;
    }
    EXPECT_NEAR(_computeClusterColor(marker, solver, pieces, 9).color.toHsv().hue, 40.0f, 0.5f)
        << "(270 + 20) mod 250";
}

TEST_F(DrawableColorsTest, InteractiveHoverLeadAndSelectionFactors) {
    auto& manipulator = TmGlobals->get<TmManipulator>();
    auto& selection = TmGlobals->get<TmSelection>();
    manipulator.active = true;
    manipulator.mode = TmMode::kShapeMode;
    ASSERT_EQ(Tumbra::Scene::setCurrentScene(solver), TmStatus::kSuccess);
    struct Case {
        const char* name;
        bool hovered, pressed, inList;
        float factor;  ///< of the plain colour's value; 0: inactive grey
    };
    const std::vector<Case> cases = {
        {"hovered", true, false, false, 0.8f},
        {"hovered and pressed", true, true, false, 1.1f},
        {"in the list", false, false, true, 0.5f},
        {"neither", false, false, false, 0.0f},
    };
    for (const Case& c : cases) {
        manipulator.hovered = c.hovered ? marker : Tumbra::ecs::null;
        selection.pressed = c.pressed ? marker : Tumbra::ecs::null;
        selection.lead = Tumbra::ecs::null;
        selection.selected = c.inList ? std::vector{marker} : std::vector<Tumbra::ecs::entity>{};
        const TmColor got = _computeColor(marker, solver).color;
        const TmColor expected =
            c.factor == 0.0f ? Colors::kInactive : scaledFree(kColor, c.factor);
        EXPECT_TRUE(near(got, expected)) << c.name << ": " << str(got);
    }
}

TEST_F(DrawableColorsTest, TheLiveMaskGreysABodyOnlyInTheLiveModes) {
    auto& manipulator = TmGlobals->get<TmManipulator>();
    manipulator.active = true;
    ASSERT_EQ(Tumbra::Scene::setCurrentScene(solver), TmStatus::kSuccess);
    struct Case {
        const char* name;
        TmMode mode;
        bool masked;
        TmColor color, outline;
    };
    const std::vector<Case> cases = {
        {"masked in Live Mode", TmMode::kLiveMode, true, Colors::kInactive, Colors::kMaskedOutline},
        {"masked in playback", TmMode::kPlaybackMode, true, Colors::kInactive,
         Colors::kMaskedOutline},
        {"unmasked in Live Mode", TmMode::kLiveMode, false, kColor, kColor},
        {"masked in Shape Mode", TmMode::kShapeMode, true, Colors::kInactive,
         Colors::kQuietOutline},
    };
    for (const Case& c : cases) {
        manipulator.mode = c.mode;
        if (c.masked)
            TmRegistry.emplace_or_replace<Tumbra::TmLiveMaskComponent>(marker);
        else
            TmRegistry.remove<Tumbra::TmLiveMaskComponent>(marker);
        const DrawableColors got = _computeColor(marker, solver);
        EXPECT_TRUE(near(got.color, c.color)) << c.name << ": " << str(got.color);
        EXPECT_TRUE(near(got.outlineColor, c.outline)) << c.name << ": " << str(got.outlineColor);
    }
}

}  // namespace
