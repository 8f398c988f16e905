#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/api/render.h"
#include "core/buffers/sampler.h"
#include "core/components/note_component.h"
#include "core/components/rest_component.h"
#include "core/components/rigid_state_component.h"
#include "core/components/solver_drawable_component.h"
#include "core/components/time_component.h"
#include "core/context/render_state.h"
#include "core/context/up_axis.h"
#include "core/math/transform.h"
#include "render/drawables/drawable_colors.h"
#include "render/drawables/drawable_queue.h"
#include "render/drawables/ghost_drawables.h"
#include "render/drawables/scene_scale_drawable.h"
#include "render/drawables/trail_drawables.h"
#include "render/drawables/trajectory_drawables.h"
#include "render/util2d/px.h"
#include "scene/functions/clip_fn.h"
#include "scene/properties/property_block.h"

namespace {

using namespace DrawableQueue;
using namespace Tumbra::Renderer3D;

using MotionDrawables = Fixture;

TEST(GhostFrames, FutureFarthestFirstThenPastFarthestFirst) {
    struct Case {
        const char* name;
        std::uint64_t current, samples;
        std::int32_t past, future, step;
        std::vector<std::uint64_t> frames;  ///< the past ones marked by the order
        std::size_t futureCount;
    };
    const std::vector<Case> cases = {
        {"ten each way, step 2, at 5",
         5,
         100,
         10,
         10,
         2,
         {25, 23, 21, 19, 17, 15, 13, 11, 9, 7, 1, 3},
         10},
        {"only frames below the sample count", 5, 12, 10, 10, 2, {11, 9, 7, 1, 3}, 3},
        {"at frame 0: no past", 0, 10, 3, 2, 3, {6, 3}, 2},
        {"step 0 has none", 5, 100, 2, 2, 0, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<GhostFrame> got =
            ghostFrames(c.current, c.samples, c.past, c.future, c.step);
        ASSERT_EQ(got.size(), c.frames.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].frame, c.frames[i]) << "ghost " << i;
            EXPECT_EQ(got[i].past, i >= c.futureCount) << "ghost " << i;
        }
    }
}

TEST(GhostFrames, TheNearestGhostKeepsMostOfItsBrightness) {
    struct Case {
        const char* name;
        GhostFrame ghost;
        float brightness;
    };
    // The defaults: ten ghosts each way, two frames apart, at frame 30.
    for (const Case& c :
         {Case{"nearest past", {28, true}, 0.96f}, Case{"farthest past", {10, true}, 0.24f},
          Case{"nearest future", {32, false}, 0.96f}, Case{"farthest future", {50, false}, 0.24f}})
        EXPECT_NEAR(ghostBrightness(c.ghost, 30, 10, 10, 2), c.brightness, 1e-6) << c.name;
}

/// Twelve recorded frames with the marker at x = frame; a kinematic body and
/// a Wire body beside it.
class Ghosts : public MotionDrawables {
protected:
    void SetUp() override {
        MotionDrawables::SetUp();
        kinematic = make(TmArchetype::kMarker, "kinematic");
        wire = make(TmArchetype::kMarker, "wire");
        for (entity e : {marker, kinematic, wire}) drawn(e, 3);
        TmRegistry.emplace_or_replace<Tumbra::TmRigidStateComponent>(kinematic, false, true);
        TmRegistry.get<Tumbra::TmRenderDrawableComponent>(wire).displayType = TmDisplayType::kWire;
        auto& output = TmRegistry.get<Tumbra::TmOutputBufferComponent>(solver);
        for (std::uint64_t frame = 0; frame < 12; ++frame) {
            Tumbra::TmOutputSample sample;
            for (entity e : {marker, kinematic, wire})
                sample.transforms[e].matrix = translationMatrix(Vector3d(double(frame), 0, 0));
            (void)Tumbra::Sampler::insert(output, sample, frame);
        }
        output.currentIndex = 5;
        auto& draws = TmRegistry.get<TmSolverDrawableComponent>(solver);
        draws.drawGhostsPast = 2;
        draws.drawGhostsFuture = 3;
        draws.drawGhostsIncrement = 2;
    }
    Tumbra::TmOutputBufferComponent& output() {
        return TmRegistry.get<Tumbra::TmOutputBufferComponent>(solver);
    }
    entity kinematic{}, wire{};
};

TEST_F(Ghosts, EachActiveGhostFrameIsOneListOfItsDynamicBodiesInTheFadedColour) {
    output().samples[9].state = TmSampleState::kInitialised;  // never simulated
    const Matrix4d rest = translationMatrix(Vector3d(0, 0, 100));
    submitGhosting(output(), rest, solver);
    const auto& lists = Backend::getGhostFrameRenderItems();
    const auto& draws = TmRegistry.get<TmSolverDrawableComponent>(solver);
    struct Expected {
        double frame;
        TmColor color;
    };
    // Future 11, (9 skipped), 7; past 1, 3: f' one step nearer, over the
    // farthest ghost's distance (6 ahead, 4 behind).
    const std::vector<Expected> expected = {
        {11, draws.drawGhostsFutureColor * (1.0f - 0.8f * 5.0f / 6.0f)},
        {7, draws.drawGhostsFutureColor * (1.0f - 0.8f * 1.0f / 6.0f)},
        {1, draws.drawGhostsPastColor * (1.0f - 0.8f * 3.0f / 4.0f)},
        {3, draws.drawGhostsPastColor * (1.0f - 0.8f * 1.0f / 4.0f)},
    };
    ASSERT_EQ(lists.size(), expected.size());
    for (std::size_t i = 0; i < lists.size(); ++i) {
        SCOPED_TRACE("ghost list " + std::to_string(i));
        ASSERT_EQ(lists[i].size(), 1u) << "only the dynamic, non-Wire marker";
        const RenderItem& item = lists[i][0];
        EXPECT_EQ(item.entity, marker);
        EXPECT_EQ(item.meshIndex, 3);
        EXPECT_TRUE(near(Vector3d(item.modelMatrix[3]), Vector3d(expected[i].frame, 0, 100)))
            << str(Vector3d(item.modelMatrix[3]));
        EXPECT_TRUE(near(item.color, expected[i].color)) << str(item.color);
        EXPECT_EQ(item.color.a, 1.0f);
    }
}

TEST_F(Ghosts, TheWireframeStyleHasNoGhosts) {
    TmGlobals->get<TmRenderStateComponent>().displayStyle =
        TmRenderStateComponent::DisplayStyle::kDisplayWireFrame;
    submitGhosting(output(), Matrix4d(1.0), solver);
    EXPECT_TRUE(Backend::getGhostFrameRenderItems().empty());
}

TEST_F(MotionDrawables, ATrailWidensUpToTheCurrentFrameAndIsThinAndDimAfter) {
    const std::vector<Vector3d> points = {Vector3d(0, 0, 0), Vector3d(1, 0, 0), Vector3d(2, 0, 0),
                                          Vector3d(3, 0, 0), Vector3d(4, 0, 0)};
    const TmColor color{1.0f, 0.5f, 0.0f, 0.5f};
    const TmColor dim{0.4f, 0.2f, 0.0f, 1.0f};
    const float w = Tumbra::Util2D::px(4.0);
    struct Case {
        std::uint64_t current;
        std::vector<float> thickness;  ///< per segment; 0 marks a dim one
    };
    for (const Case& c :
         {Case{0, {0, 0, 0, 0}}, Case{2, {1, w / 2, 0, 0}}, Case{4, {1, w / 4, w / 2, 3 * w / 4}},
          Case{10, {1, 1, 1, 1.2f * w / 4}}}) {
        SCOPED_TRACE("offset " + std::to_string(c.current));
        Immediate::clear();
        _drawTrail(points, c.current, color);
        ASSERT_EQ(queue().size(), 4u);
        for (std::size_t i = 0; i < 4; ++i) {
            const RenderItem& item = queue()[i].item;
            const bool played = c.thickness[i] > 0;
            EXPECT_NEAR(item.lineThickness, played ? std::max(1.0f, c.thickness[i]) : 1.0f, 1e-5)
                << "segment " << i;
            EXPECT_TRUE(near(item.color, played ? color : dim))
                << "segment " << i << ": " << str(item.color);
            EXPECT_EQ(item.layer, TmRenderLayer::kFront);
            EXPECT_TRUE(near(point(queue()[i], 0), points[i]));
            EXPECT_TRUE(near(point(queue()[i], 1), points[i + 1]));
        }
        EXPECT_EQ(Immediate::getLayer(), TmRenderLayer::kInside);
    }
}

/// A simulation clip from frame 10 with a note whose target moves along +X
/// by one unit a frame, and keys of the marker's input matrix.
class Trails : public MotionDrawables {
protected:
    void SetUp() override {
        MotionDrawables::SetUp();
        clip = make(TmArchetype::kSimulationClip, "clip");
        note = make(TmArchetype::kNote, "note");
        EXPECT_EQ(Tumbra::Scene::assign(note, clip), TmStatus::kSuccess);
        block(clip).setInteger("start", 10);
        block(clip).setInteger("end", 14);
        block(note).setInteger("start", 0);
        block(note).setInteger("end", 4);
        const TmClipFn fn(clip);
        EXPECT_EQ(fn.setKeyframe(note, "linearPosition", 10.0, Vector3d(0, 0, 0)),
                  TmStatus::kSuccess);
        EXPECT_EQ(fn.setKeyframe(note, "linearPosition", 13.0, Vector3d(3, 0, 0)),
                  TmStatus::kSuccess);
        EXPECT_EQ(fn.setKeyframe(marker, "inputMatrix", 10.0, translationMatrix(Vector3d(0, 2, 0))),
                  TmStatus::kSuccess);
        EXPECT_EQ(fn.setKeyframe(marker, "inputMatrix", 13.0, translationMatrix(Vector3d(0, 5, 0))),
                  TmStatus::kSuccess);
        TmRegistry.emplace_or_replace<TmRestComponent>(solver).matrix =
            translationMatrix(Vector3d(0, 0, 5));
        TmRegistry.emplace_or_replace<TmRestComponent>(note).matrix =
            translationMatrix(Vector3d(0, 1, 0));
    }
    entity clip{}, note{};
    const TmColor kColor{0.2f, 0.4f, 1.0f, 1.0f};
};

TEST_F(Trails, ANoteTrailFollowsItsTargetFromTheNoteStartAndIsPlayedUpToTheCurrentIndex) {
    TmRegistry.get<TmTimeComponent>(solver).currentIndex = 12;
    EXPECT_EQ(addAnimationTrail(clip, note, solver, kColor), TmStatus::kSuccess);
    ASSERT_EQ(queue().size(), 3u) << "four frames, three segments";
    for (std::size_t i = 0; i < 3; ++i) {
        // The target, offset by the note's rest origin, placed by the solver.
        EXPECT_TRUE(near(point(queue()[i], 0), Vector3d(double(i), 1, 5)))
            << "segment " << i << ": " << str(point(queue()[i], 0));
        EXPECT_EQ(near(queue()[i].item.color, kColor), i < 2) << "played up to index 12";
    }
    TmRegistry.get<TmTimeComponent>(solver).currentIndex = 3;
    Immediate::clear();
    EXPECT_EQ(TmRenderAnimationTrail(clip, note, solver, kColor), TmStatus::kSuccess);
    ASSERT_EQ(queue().size(), 3u);
    for (const ImmediateCommand& command : queue())
        EXPECT_FALSE(near(command.item.color, kColor)) << "before the note starts all is ahead";
}

TEST_F(Trails, AMarkerTrailFollowsItsInputMatrixThroughTheClip) {
    EXPECT_EQ(addAnimationTrail(clip, marker, solver, kColor), TmStatus::kSuccess);
    ASSERT_EQ(queue().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(near(point(queue()[i], 1), Vector3d(0, 3.0 + double(i), 5)))
            << "segment " << i << ": " << str(point(queue()[i], 1));
}

TEST_F(Trails, NothingToDrawIsIgnored) {
    const entity silent = make(TmArchetype::kNote, "silent");
    struct Case {
        const char* name;
        entity clip, subject;
        std::function<void()> arrange;
    };
    const std::vector<Case> cases = {
        {"a subject that is neither note nor marker", clip, solver, [] {}},
        {"a clip without animation", solver, note, [] {}},
        {"a note without the channel", clip, silent, [] {}},
        {"a note of one frame", clip, note, [this] { block(note).setInteger("end", 1); }},
        {"a clip of one frame", clip, marker, [this] { block(clip).setInteger("end", 11); }},
    };
    for (const Case& c : cases) {
        c.arrange();
        EXPECT_EQ(addAnimationTrail(c.clip, c.subject, solver, kColor), TmStatus::kIgnored)
            << c.name;
        EXPECT_TRUE(queue().empty()) << c.name;
    }
}

TEST_F(Trails, TheActiveTrackDrawsTheTrailsOfItsClipsPlayingNow) {
    const entity track = make(TmArchetype::kSimulationTrack, "track");
    EXPECT_EQ(Tumbra::Scene::assign(clip, track), TmStatus::kSuccess);
    auto& sounding = TmRegistry.get<TmNoteComponent>(note);
    sounding.start = 0;
    sounding.end = 20;
    TmRegistry.get<TmTimeComponent>(solver).currentFrame = 11;
    submitNoteAnimTrails(solver);
    EXPECT_TRUE(queue().empty()) << "no active track";
    block(solver).setEntity("activeTrack", track);
    submitNoteAnimTrails(solver);
    EXPECT_EQ(queue().size(), 3u) << "the note's three segments";
    Immediate::clear();
    submitMarkerAnimTrails(solver);
    EXPECT_EQ(queue().size(), 3u) << "the marker's three segments through the same clip";
}

TEST_F(MotionDrawables, TheSceneScaleHumanStandsUpTheUpAxisAtOneSceneUnit) {
    struct Case {
        const char* name;
        std::array<std::int16_t, 3> axes;
        float drawScale;
        Vector3d up;
    };
    for (const Case& c : {Case{"Y up", {0, 1, 2}, 2.0f, {0, 0.5, 0}},
                          Case{"Z up", {0, 2, 1}, 4.0f, {0, 0, 0.25}}}) {
        SCOPED_TRACE(c.name);
        TmGlobals->get<TmUpAxisIndex>().indices = c.axes;
        Immediate::clear();
        submitSceneScale(c.drawScale);
        ASSERT_EQ(queue().size(), 1u);
        const RenderItem& human = queue()[0].item;
        EXPECT_EQ(human.primitiveType, Type::kHuman);
        EXPECT_TRUE(near(human.color, kSceneScaleColor)) << str(human.color);
        EXPECT_EQ(human.lineThickness, 2.0f);
        EXPECT_TRUE(near(Vector3d(human.modelMatrix[1]), c.up, 1e-6))
            << str(Vector3d(human.modelMatrix[1]));
    }
}

TEST_F(MotionDrawables, MarkersWithATrajectoryMeshDrawItAsALineStripAtTheSolversRest) {
    const entity pathless = make(TmArchetype::kMarker, "pathless");
    EXPECT_EQ(TmStatus::kSuccess, Tumbra::Scene::assign(pathless, solver));
    drawn(marker, 3);
    drawn(pathless, 4);
    TmRegistry.get<Tumbra::SolidMeshIndexComponent>(marker).trajectoryMeshIndex = 9;
    TmRegistry.emplace_or_replace<TmRestComponent>(solver).matrix =
        translationMatrix(Vector3d(0, 0, 5));
    submitTrajectories(solver);
    const auto& items = Backend::getWireframeRenderItems();
    ASSERT_EQ(items.size(), 1u) << "the marker without a trajectory mesh draws none";
    EXPECT_EQ(items[0].meshIndex, 9);
    EXPECT_EQ(items[0].entity, marker);
    EXPECT_EQ(items[0].primitiveMode, TmPrimitiveMode::kLineStrip);
    EXPECT_EQ(items[0].lineThickness, Tumbra::Util2D::px(2));
    EXPECT_TRUE(near(Vector3d(items[0].modelMatrix[3]), Vector3d(0, 0, 5)));
    EXPECT_TRUE(near(items[0].color, _computeColor(marker, solver).color));
}

}  // namespace
