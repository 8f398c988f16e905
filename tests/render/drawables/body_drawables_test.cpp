#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/api/render.h"
#include "core/components/change_flags.h"
#include "core/components/cluster_pieces.h"
#include "core/components/color_component.h"
#include "core/components/geometry_description_component.h"
#include "core/components/rest_component.h"
#include "core/components/rigid_component.h"
#include "core/components/tapered_capsule_component.h"
#include "core/context/live_manipulator.h"
#include "render/drawables/drawable_colors.h"
#include "render/drawables/drawable_state.h"
#include "render/drawables/drawables_fixture.h"
#include "render/drawables/outline_drawables.h"
#include "render/drawables/shaded_drawables.h"
#include "render/drawables/wireframe_drawables.h"
#include "scene/connections/membership.h"
#include "scene/selection/selection_set.h"

namespace {

using namespace Tumbra::Renderer3D;
using Tumbra::ecs::entity;
using DisplayStyle = TmRenderStateComponent::DisplayStyle;

/// The marker at `placement` in a solver placed by `rest`.
class BodyDrawables : public DrawablesFixture {
protected:
    void SetUp() override {
        DrawablesFixture::SetUp();
        ensure<TmRestComponent>(solver).matrix = rest;
        get<TmColorComponent>(marker).value = kColor;
        get<TmDrawableComponent>(marker).displayType = TmDisplayType::kShaded;
        transforms[marker].matrix = placement;
        transforms[marker].previousMatrix = translate(Vector3d(0.0, 1.0, 0.0));
    }

    /// What one frame's submitter put into the back end's lists.
    struct Submitted {
        std::vector<RenderItem> shaded, wireframe, combined, layered;
    };
    Submitted collect() const {
        Submitted got{lists().shaded, lists().wireframe, lists().combinedOutline, {}};
        for (const auto& layer : lists().outlines)
            got.layered.insert(got.layered.end(), layer.begin(), layer.end());
        Backend::clearRenderLists();
        return got;
    }

    const Matrix4d rest = translate(Vector3d(0.0, 0.0, 5.0));
    const Matrix4d placement = translate(Vector3d(2.0, 0.0, 0.0));
    const TmColor kColor{0.5f, 0.25f, 0.25f, 1.0f};
    Transforms transforms;
};

TEST_F(BodyDrawables, ShadedItemsFollowTheDisplayTypeRule) {
    struct Case {
        int type;
        bool shaded, lit;
    };
    const std::vector<Case> cases = {{-1, true, true},  {1, false, false}, {2, true, false},
                                     {3, true, true},   {4, true, false},  {5, true, false},
                                     {6, true, false},  {7, true, true},   {8, true, true},
                                     {9, false, false}, {10, true, true}};
    for (const Case& c : cases) {
        get<TmDrawableComponent>(marker).displayType = static_cast<TmDisplayType>(c.type);
        submitShaded(transforms, solver);
        const Submitted got = collect();
        ASSERT_EQ(got.shaded.size(), c.shaded ? 1u : 0u) << "display type " << c.type;
        if (!c.shaded) continue;
        EXPECT_EQ(got.shaded[0].lit, c.lit ? 1 : 0) << "display type " << c.type;
    }
    get<TmDrawableComponent>(marker).displayType = TmDisplayType::kDefault;
    get<TmDrawableComponent>(solver).displayType = TmDisplayType::kWire;
    submitShaded(transforms, solver);
    EXPECT_TRUE(collect().shaded.empty()) << "Default takes the solver's Wire";
}

TEST_F(BodyDrawables, AShadedItemIsTheSolidMeshAtRestTimesTransformInItsDrawableColour) {
    submitShaded(transforms, solver);
    const Submitted got = collect();
    ASSERT_EQ(got.shaded.size(), 1u);
    const RenderItem& item = got.shaded[0];
    EXPECT_EQ(item.meshIndex, 3);
    EXPECT_EQ(item.primitiveMode, TmPrimitiveMode::kTriangles);
    EXPECT_TRUE(near(item.modelMatrix, rest * placement));
    EXPECT_TRUE(near(item.thirdMatrix, rest * translate(Vector3d(0.0, 1.0, 0.0))));
    EXPECT_TRUE(near(item.normalMatrix, Matrix4d(Tumbra::Math::Matrix4f(
                                            glm::transpose(glm::inverse(rest * placement))))));
    EXPECT_TRUE(near(item.color, _computeColor(marker, solver).color)) << str(item.color);
    EXPECT_EQ(item.entity, marker);
}

TEST_F(BodyDrawables, ShadedItemsOnlyInTheShadedStyleAndNotWhileLiveModeTransfers) {
    struct Case {
        const char* name;
        DisplayStyle style;
        TmMode mode;  ///< kPlaybackMode: the manipulator is not active
        bool transfer, keyframe;
        std::size_t items;
    };
    const std::vector<Case> cases = {
        {"shaded", DisplayStyle::kDisplayShaded, TmMode::kPlaybackMode, false, false, 1},
        {"wireframe", DisplayStyle::kDisplayWireFrame, TmMode::kPlaybackMode, false, false, 0},
        {"live mode", DisplayStyle::kDisplayShaded, TmMode::kLiveMode, false, false, 1},
        {"live, transfer", DisplayStyle::kDisplayShaded, TmMode::kLiveMode, true, false, 0},
        {"performance, keyframe", DisplayStyle::kDisplayShaded, TmMode::kPerformanceMode, false,
         true, 0},
        {"not active, transfer", DisplayStyle::kDisplayShaded, TmMode::kPlaybackMode, true, false,
         1},
    };
    for (const Case& c : cases) {
        state().displayStyle = c.style;
        auto& manipulator = TmGlobals->get<TmManipulator>();
        manipulator.active = c.mode != TmMode::kPlaybackMode;
        manipulator.mode = c.mode;
        auto& live = TmGlobals->get<TmLiveManipulator>();
        live.transferOnRelease = c.transfer;
        live.keyframeOnRelease = c.keyframe;
        submitShaded(transforms, solver);
        EXPECT_EQ(collect().shaded.size(), c.items) << c.name;
    }
}

TEST_F(BodyDrawables, OnlyWireBodiesGetWireframeItems) {
    for (TmDisplayType type : {TmDisplayType::kShaded, TmDisplayType::kWire}) {
        get<TmDrawableComponent>(marker).displayType = type;
        submitWireframe(transforms, solver);
        const Submitted got = collect();
        ASSERT_EQ(got.wireframe.size(), type == TmDisplayType::kWire ? 1u : 0u);
        if (got.wireframe.empty()) continue;
        EXPECT_EQ(got.wireframe[0].meshIndex, 4);
        EXPECT_EQ(got.wireframe[0].primitiveMode, TmPrimitiveMode::kLines);
        EXPECT_EQ(got.wireframe[0].lineThickness, 1.0f);
        EXPECT_TRUE(near(got.wireframe[0].modelMatrix, rest * placement));
    }
}

TEST_F(BodyDrawables, OutlineListsLayersAndWidthsByStyleSelectionAndHover) {
    enum class List { kNone, kCombined, kLayered };
    struct Case {
        const char* name;
        DisplayStyle style;
        int type;
        bool flag, lead, hovered, solverSelected;
        List list;
        TmRenderLayer layer;
        float width;
    };
    const auto shaded = DisplayStyle::kDisplayShaded;
    const auto wire = DisplayStyle::kDisplayWireFrame;
    const auto inside = TmRenderLayer::kInside;
    const auto front = TmRenderLayer::kFront;
    const std::vector<Case> cases = {
        {"plain", shaded, 3, false, false, false, false, List::kNone, inside, 0},
        {"hovered only", shaded, 3, false, false, true, false, List::kNone, inside, 0},
        {"selected", shaded, 3, true, false, false, false, List::kCombined, front, 3},
        {"selected lead", shaded, 3, true, true, false, false, List::kLayered, front, 3},
        {"solver selected", shaded, 3, false, false, false, true, List::kCombined, front, 3},
        {"type 9", shaded, 9, false, false, false, false, List::kCombined, inside, 1.5f},
        {"type 9 hovered", shaded, 9, false, false, true, false, List::kLayered, inside, 3},
        {"type 9 lead", shaded, 9, false, true, false, false, List::kLayered, inside, 3},
        {"wireframe", wire, 3, false, false, false, false, List::kLayered, inside, 1.5f},
        {"wireframe selected", wire, 3, true, false, false, false, List::kLayered, front, 3},
        {"Wire type", wire, 1, true, false, false, false, List::kNone, inside, 0},
    };
    for (const Case& c : cases) {
        state().displayStyle = c.style;
        ASSERT_EQ(Tumbra::Scene::setSelection(c.lead ? std::vector{marker} : std::vector<entity>{}),
                  TmStatus::kSuccess);
        get<TmDrawableComponent>(marker).flag = c.flag;
        get<TmDrawableComponent>(marker).displayType = static_cast<TmDisplayType>(c.type);
        get<TmDrawableComponent>(solver).flag = c.solverSelected;
        TmGlobals->get<TmManipulator>().hovered = c.hovered ? marker : Tumbra::ecs::null;
        submitOutline(transforms, solver);
        const Submitted got = collect();
        const std::vector<RenderItem>& list =
            c.list == List::kCombined ? got.combined : got.layered;
        const std::size_t other =
            c.list == List::kCombined ? got.layered.size() : got.combined.size();
        EXPECT_EQ(other, 0u) << c.name;
        if (c.list == List::kNone) {
            EXPECT_TRUE(got.combined.empty() && got.layered.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(list.size(), 1u) << c.name;
        EXPECT_EQ(list[0].layer, c.layer) << c.name;
        EXPECT_EQ(list[0].lineThickness, c.width) << c.name;
        EXPECT_EQ(list[0].meshIndex, 3) << c.name;
        EXPECT_TRUE(near(list[0].color, _computeColor(marker, solver).outlineColor)) << c.name;
    }
}

TEST_F(BodyDrawables, AnimationCopiesAreGreyJustBehindTheBodyAndNotOfKinematicBodies) {
    const entity still = make(TmArchetype::kMarker, "still");
    ASSERT_EQ(Tumbra::Scene::assign(still, solver), TmStatus::kSuccess);
    drawn(still, 8, 9);
    get<TmRigidComponent>(still).kinematic = true;
    transforms[still].matrix = Matrix4d(1.0);
    transforms[marker].matrix = Matrix4d(1.0);
    state().viewInverseMatrix = translate(Vector3d(0.0, 0.0, 10.0));
    submitAnimationShaded(transforms);
    submitAnimationOutline(transforms);
    const Submitted got = collect();
    ASSERT_EQ(got.shaded.size(), 1u);
    ASSERT_EQ(got.combined.size(), 1u);
    for (const RenderItem* item : {&got.shaded[0], &got.combined[0]}) {
        EXPECT_EQ(item->entity, marker);
        EXPECT_TRUE(near(item->color, {0.3f, 0.3f, 0.3f, 1.0f})) << str(item->color);
        EXPECT_EQ(item->lineThickness, 3.0f);
        EXPECT_EQ(item->layer, TmRenderLayer::kInside);
    }
    // The origin, 10 in front of the camera, moves 0.001 away from it.
    const auto origin = got.shaded[0].modelMatrix * Tumbra::Math::Vector4d(0.0, 0.0, 0.0, 1.0);
    EXPECT_NEAR(origin.z, -0.001, 1e-12);
    EXPECT_TRUE(near(got.combined[0].modelMatrix, Matrix4d(1.0))) << "no rest, no scaling";
}

TEST_F(BodyDrawables, ATaperedCapsuleIsLitSpheresWithGreyInnerOnes) {
    get<TmGeometryDescriptionComponent>(marker).type = TmGeometryType::kTaperedCapsule;
    const TmColor grey = TmColor::fromHsv({0.0f, 0.0f, kColor.toHsv().value * 0.4f});
    struct Case {
        std::vector<double> xs;
        std::vector<TmColor> colors;
    };
    const std::vector<Case> cases = {
        {{}, {}},
        {{0.0, 1.0}, {kColor, kColor}},
        {{0.0, 1.0, 2.0, 3.0}, {kColor, grey, grey, kColor}},
    };
    for (const Case& c : cases) {
        auto& capsule = ensure<Tumbra::TmTaperedCapsuleComponent>(marker);
        capsule.points.clear();
        for (double x : c.xs) capsule.points.push_back({Vector3d(x, 0.0, 0.0), 0.5 + x});
        submitShaded(transforms, solver);
        EXPECT_TRUE(collect().shaded.empty()) << "no item of its own";
        const auto& queue = Immediate::queue();
        ASSERT_EQ(queue.size(), c.xs.size());
        for (std::size_t k = 0; k < queue.size(); ++k) {
            const RenderItem& sphere = queue[k].item;
            EXPECT_EQ(sphere.primitiveType, RenderItem::PrimitiveType::kSphereShaded);
            EXPECT_TRUE(near(sphere.color, c.colors[k]))
                << c.xs.size() << " points, sphere " << k << ": " << str(sphere.color);
            EXPECT_NEAR(sphere.modelMatrix[3].x, 2.0 + c.xs[k], 1e-6) << "by the transform alone";
        }
        Immediate::clear();
    }
}

TEST_F(BodyDrawables, ClusterPiecesStandAtTheirTransformsOrStoredMatricesInSteppedHues) {
    const entity rock = make(TmArchetype::kCluster, "rock");
    ASSERT_EQ(Tumbra::Scene::assign(rock, solver), TmStatus::kSuccess);
    get<TmColorComponent>(rock).value = TmColor::fromHsv({20.0f, 1.0f, 1.0f});
    ensure<TmMeshChangedComponent>(rock).render = false;  // not pending (magenta)
    auto& pieces = ensure<TmClusterPieces>(rock);
    pieces.count = 3;
    pieces.scale = Vector3d(2.0);
    pieces.hueShift = 30.0f;
    pieces.matrices = {translate(Vector3d(0.0)), translate(Vector3d(1.0, 0.0, 0.0)),
                       translate(Vector3d(2.0, 0.0, 0.0))};
    pieces.bounds.assign(3, TmBoundingBox{Vector3d(-0.5), Vector3d(0.5)});
    ensure<Tumbra::ClusterMeshIndexComponent>(rock) = {{5, -1, 7}, {15, -1, 17}};
    ensure<Tumbra::TmRenderDrawableComponent>(rock).visible = true;
    Tumbra::TmOutputSample sample;
    sample.clusterTransforms[rock].transforms.resize(1);
    sample.clusterTransforms[rock].transforms[0].matrix = translate(Vector3d(0.0, 10.0, 0.0));
    output(sample);
    const Matrix4d scale = glm::scale(Matrix4d(1.0), Vector3d(2.0));
    const Matrix4d expected[2] = {rest * translate(Vector3d(0.0, 10.0, 0.0)) * scale,
                                  rest * translate(Vector3d(2.0, 0.0, 0.0)) * scale};
    const float hues[2] = {20.0f, 80.0f};

    submitShaded({}, solver);
    Submitted got = collect();
    ASSERT_EQ(got.shaded.size(), 2u) << "the piece without a mesh is skipped";
    for (int i = 0; i < 2; ++i) {
        const RenderItem& item = got.shaded[std::size_t(i)];
        EXPECT_EQ(item.meshIndex, i == 0 ? 5 : 7);
        EXPECT_EQ(item.entity, rock);
        EXPECT_TRUE(near(item.modelMatrix, expected[i])) << "piece " << 2 * i;
        EXPECT_NEAR(item.color.toHsv().hue, hues[i], 0.5f) << "piece " << 2 * i;
        EXPECT_EQ(item.boundsMax[0], 0.5f) << "the piece's box, placed by the model";
    }

    get<TmDrawableComponent>(rock).flag = true;
    submitOutline({}, solver);
    got = collect();
    ASSERT_EQ(got.combined.size(), 2u);
    EXPECT_EQ(got.combined[1].layer, TmRenderLayer::kFront);
    EXPECT_EQ(got.combined[1].lineThickness, 3.0f);
    EXPECT_TRUE(near(got.combined[1].color, Colors::kSelection));

    get<TmDrawableComponent>(rock).displayType = TmDisplayType::kWire;
    submitShaded({}, solver);
    submitWireframe({}, solver);
    submitOutline({}, solver);
    got = collect();
    EXPECT_TRUE(got.shaded.empty() && got.combined.empty() && got.layered.empty());
    ASSERT_EQ(got.wireframe.size(), 2u);
    EXPECT_EQ(got.wireframe[1].meshIndex, 17);
    EXPECT_TRUE(near(got.wireframe[1].modelMatrix, expected[1]));
}

TEST_F(BodyDrawables, TheOutlineExportOutlinesUnderTheFirstSolverAndSaysWhatItCannot) {
    std::ostringstream log;
    Tumbra::setLoggingOutStream(&log);
    const entity loose = make(TmArchetype::kMarker, "loose");
    EXPECT_EQ(TmRenderOutline(loose, kColor, 4.0), TmStatus::kSceneError);

    Tumbra::TmOutputSample sample;
    sample.transforms[marker].matrix = placement;
    output(sample);
    const entity other = make(TmArchetype::kSolver, "other");
    ASSERT_EQ(Tumbra::Scene::assign(marker, other), TmStatus::kSuccess);
    EXPECT_EQ(TmRenderOutline(marker, kColor, 4.0), TmStatus::kSuccess);
    EXPECT_NE(log.str().find(std::to_string(std::uint32_t(marker)) +
                             " part of multiple scenes, undefined"),
              std::string::npos)
        << log.str();
    const Submitted got = collect();
    ASSERT_EQ(got.layered.size(), 1u);
    EXPECT_EQ(got.layered[0].layer, TmRenderLayer::kInside);
    EXPECT_EQ(got.layered[0].lineThickness, 4.0f);
    EXPECT_EQ(got.layered[0].meshIndex, 3);
    EXPECT_TRUE(near(got.layered[0].modelMatrix, rest * placement));
    EXPECT_TRUE(near(got.layered[0].color, kColor));

    EXPECT_EQ(TmRenderHighlight(marker, kColor), TmStatus::kSuccess);
    EXPECT_NE(log.str().find("Renderer3D::addHighlight is not yet implemented"), std::string::npos);
    EXPECT_TRUE(lists().outlines[1].empty() && lists().shaded.empty());
    Tumbra::setLoggingOutStream(&std::cout);
}

}  // namespace
