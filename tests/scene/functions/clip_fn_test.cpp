#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/components/note_component.h"
#include "scene/connections/membership.h"
#include "scene/entities/create.h"
#include "scene/entities/scene_fixture.h"
#include "scene/functions/clip_fn.h"

namespace {

using Tumbra::CurveEval::Tangent;
using Tumbra::CurveEval::TangentType;
using Tumbra::ecs::entity;
using Tumbra::Math::Matrix4d;
using Tumbra::Math::Vector3d;
namespace Scene = Tumbra::Scene;

/// An animation clip and a marker it animates.
class ClipFunctions : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        clip = Scene::create(TmArchetype::kSimulationClip, "clip", Tumbra::ecs::null);
        marker = Scene::create(TmArchetype::kMarker, "hip", Tumbra::ecs::null);
    }
    TmClipFn fn() const { return TmClipFn(clip); }

    entity clip{Tumbra::ecs::null};
    entity marker{Tumbra::ecs::null};
};

TEST_F(ClipFunctions, NotesAreListedAfterTheirStartUpToTheirEnd) {
    struct Row {
        int start, end;
        double t;
        bool listed;
    };
    const Row rows[] = {{10, 20, 10, false}, {10, 20, 11, true}, {10, 20, 20, true},
                        {10, 20, 21, false}, {5, 5, 5, false},   {5, 5, 6, true},
                        {5, 5, 1e6, true},   {10, 5, 7, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.start) + ".." + std::to_string(row.end) + " at " +
                     std::to_string(row.t));
        const entity note = Scene::create(TmArchetype::kNote, "note", Tumbra::ecs::null);
        ASSERT_EQ(Scene::assign(note, clip), TmStatus::kSuccess);
        TmRegistry.get<TmNoteComponent>(note).start = row.start;
        TmRegistry.get<TmNoteComponent>(note).end = row.end;
        EXPECT_EQ(fn().ls(row.t), row.listed ? std::vector<entity>{note} : std::vector<entity>{});
        ASSERT_EQ(Scene::unassign(note, clip), TmStatus::kSuccess);
    }
}

TEST_F(ClipFunctions, KeysOfScalarsVectorsAndMatricesEvaluateByElementIndex) {
    Matrix4d m(1.0);
    m[3][0] = 4.0;  // x translation: index 12
    m[1][2] = -2.0;
    EXPECT_EQ(fn().setKeyframe(marker, "inputMatrix", 10.0, m), TmStatus::kSuccess);
    EXPECT_EQ(fn().evaluate(marker, "inputMatrix", 10.0, 12), 4.0);
    EXPECT_EQ(fn().evaluate(marker, "inputMatrix", 10.0, 6), -2.0);
    EXPECT_EQ(fn().evaluateMatrix(marker, "inputMatrix", 10.0), m);
    EXPECT_EQ(fn().getTarget(marker).getChannels().at("inputMatrix").curves().size(), 16u);

    EXPECT_EQ(fn().setKeyframe(marker, "shapeOffset", 0.0, Vector3d(1.0, 2.0, 3.0)),
              TmStatus::kSuccess);
    EXPECT_EQ(fn().setKeyframe(marker, "shapeOffset", 10.0, Vector3d(3.0, 2.0, 1.0)),
              TmStatus::kSuccess);
    const Vector3d half = fn().evaluateVector(marker, "shapeOffset", 5.0);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(half[k], 2.0, 1e-12) << k;
    EXPECT_EQ(fn().indexAtTime(marker, "shapeOffset", 9.0), 1);
    EXPECT_EQ(fn().indexAtTime(marker, "mass", 9.0), -1);  // an empty channel left behind
    EXPECT_TRUE(fn().hasChannel(marker, "mass"));

    // A key within 1e-6 takes the value and keeps its tangents.
    const Tangent fixed{TangentType::kFixed, 1.0f, 2.0f};
    EXPECT_EQ(fn().setKeyframe(marker, "mass", 1.0, 5.0, 0ul, fixed, fixed), TmStatus::kSuccess);
    EXPECT_EQ(fn().setKeyframe(marker, "mass", 1.0 + 1e-7, 6.0), TmStatus::kSuccess);
    EXPECT_EQ(fn().evaluate(marker, "mass", 1.0, 0), 6.0);
    EXPECT_EQ(fn().getInterpolation(marker, "mass", 0).tanIn.type, TangentType::kFixed);
    EXPECT_TRUE(fn().hasKeyframe(marker, "mass", 1.0));
    EXPECT_TRUE(fn().hasKeyframe(marker, "mass", 1.0, 0ul));
    EXPECT_FALSE(fn().hasKeyframe(marker, "mass", 1.0, 1ul));
    EXPECT_FALSE(fn().hasKeyframe(marker, "mass", 2.0));
}

TEST_F(ClipFunctions, EvaluationFallsBackToTheStaticValueOfEachPropertyType) {
    TmPropertyBlock& b = block(marker);
    Matrix4d m(1.0);
    m[3][0] = 7.0;
    b.setMatrix("inputMatrix", m);
    b.setBoolean("enabled", true);
    struct Row {
        const char* property;
        int index;
        double expected;
    };
    const Row rows[] = {{"inputMatrix", 12, 7.0},
                        {"inputMatrix", 0, 1.0},
                        {"enabled", 0, 1.0},
                        {"fieldSeed", 0, 1515.0}};
    for (const Row& row : rows)
        EXPECT_EQ(fn().evaluate(marker, row.property, 3.0, row.index), row.expected)
            << row.property << "[" << row.index << "]";
    b.setBoolean("enabled", false);
    EXPECT_EQ(TmClipFn::_getStaticScalar(marker, "enabled", 0), 0.0);

    // Curves 0 and 1 of a vector channel, index 2 asked: the static value.
    const entity note = Scene::create(TmArchetype::kNote, "note", Tumbra::ecs::null);
    block(note).setLinear3("linearPosition", {1.0, 2.0, 3.0});
    block(note).setColor("color", TmColor(0.25f, 0.5f, 0.75f, 1.0f));
    EXPECT_EQ(fn().setKeyframe(note, "linearPosition", 0.0, 9.0, 0ul), TmStatus::kSuccess);
    EXPECT_EQ(fn().setKeyframe(note, "linearPosition", 0.0, 9.0, 1ul), TmStatus::kSuccess);
    EXPECT_EQ(fn().evaluate(note, "linearPosition", 0.0, 2), 3.0);
    EXPECT_EQ(fn().evaluate(note, "linearPosition", 0.0, 1), 9.0);
    EXPECT_EQ(fn().evaluate(note, "color", 0.0, 2), 0.75);
    EXPECT_EQ(fn().evaluateVector(note, "angularPosition", 0.0), Vector3d(0.0));

    struct Error {
        const char* property;
        int index;
        const char* text;
        bool range;
    };
    const Error errors[] = {
        {"linearPosition", 3, "Out of range", true},
        {"color", 4, "Out of range", true},
        {"enabled", 1, "Out of range", true},
        {"childFrame", 16, "Out of range", true},
        {"childFrame", -1, "Out of range", true},
        {"nothing", 0, "nothing does not exist", false},
        {"parent", 0, "parent not animatable", false},
        {"typeName", 0, "typeName does not exist", false},
    };
    for (const Error& e : errors) {
        SCOPED_TRACE(std::string(e.property) + "[" + std::to_string(e.index) + "]");
        try {
            (void)fn().evaluate(note, e.property, 0.0, e.index);
            ADD_FAILURE() << "no error";
        } catch (const std::out_of_range& error) {
            EXPECT_TRUE(e.range);
            EXPECT_STREQ(error.what(), e.text);
        } catch (const std::domain_error& error) {
            EXPECT_FALSE(e.range);
            EXPECT_STREQ(error.what(), e.text);
        }
    }
    const entity instrument = slot(TmDefault::kInstrument);
    EXPECT_THROW(
        {
            try {
                (void)TmClipFn::_getStaticScalar(instrument, "typeName", 0);
            } catch (const std::domain_error& error) {
                EXPECT_STREQ(error.what(), "typeName not animatable");
                throw;
            }
        },
        std::domain_error);
    try {
        (void)fn().evaluateVector(note, "pressure", 0.0);
        ADD_FAILURE() << "no error";
    } catch (const std::domain_error& error) {
        EXPECT_STREQ(error.what(), "pressure not a vector property");
    }
    EXPECT_THROW((void)fn().evaluateVector(note, "nothing", 0.0), std::domain_error);
    EXPECT_THROW((void)fn().evaluateMatrix(note, "pressure", 0.0), std::domain_error);
    EXPECT_EQ(TmClipFn::getStaticMatrix(note, "childFrame"), Matrix4d(1.0));
}

TEST_F(ClipFunctions, FindingOperationsAnswerIgnoredAndRemovalPrunesEmptyEntries) {
    EXPECT_EQ(fn().offset(marker, "mass", 1.0), TmStatus::kIgnored);
    EXPECT_EQ(fn().removeKeyframe(marker, "mass", 1.0), TmStatus::kIgnored);
    EXPECT_EQ(fn().removeKeyframe(marker, "mass", 1.0, 0ul), TmStatus::kIgnored);
    EXPECT_EQ(fn().removeAllKeyframes(marker, "mass", 1.0), TmStatus::kIgnored);
    EXPECT_FALSE(fn().hasKeyframe(marker, "mass", 1.0));
    EXPECT_FALSE(fn().hasTarget(marker));

    // getInterpolation of an absent channel: two linear tangents and an empty channel.
    const TmTangentPair pair = fn().getInterpolation(marker, "mass", 0);
    EXPECT_EQ(pair.tanIn.type, TangentType::kLinear);
    EXPECT_EQ(pair.tanOut.type, TangentType::kLinear);
    EXPECT_EQ(pair.tanOut.x, 0.0f);
    EXPECT_TRUE(fn().hasChannel(marker, "mass"));
    EXPECT_EQ(fn().setInterpolation(marker, "mass", 0, {}, {}), TmStatus::kSuccess);  // no curves
    EXPECT_EQ(fn().offset(marker, "mass", 1.0), TmStatus::kSuccess);

    EXPECT_EQ(fn().setKeyframe(marker, "mass", 1.0, 2.0), TmStatus::kSuccess);
    EXPECT_EQ(fn().setInterpolation(marker, "mass", 1, {}, {}), TmStatus::kFailure);
    EXPECT_EQ(fn().setInterpolation(marker, "mass", 0, {TangentType::kStep}, {TangentType::kFlat}),
              TmStatus::kSuccess);
    EXPECT_EQ(fn().getInterpolation(marker, "mass", 0).tanOut.type, TangentType::kFlat);
    EXPECT_EQ(fn().offset(marker, "mass", 2.0), TmStatus::kSuccess);
    EXPECT_EQ(fn().offset(marker, "mass", 2.0, 3ul), TmStatus::kIgnored);
    EXPECT_TRUE(fn().hasKeyframe(marker, "mass", 3.0));
    EXPECT_EQ(fn().removeKeyframe(marker, "mass", 1.0, 0ul), TmStatus::kIgnored);  // moved to 3
    EXPECT_TRUE(fn().hasTarget(marker));
    EXPECT_EQ(fn().removeKeyframe(marker, "mass", 3.0, 0ul), TmStatus::kSuccess);
    EXPECT_FALSE(fn().hasTarget(marker));

    // Removing at a time only some curves have: kFailure, the emptied curves go.
    EXPECT_EQ(fn().setKeyframe(marker, "offset", 1.0, 1.0, 0ul), TmStatus::kSuccess);
    EXPECT_EQ(fn().setKeyframe(marker, "offset", 1.0, 1.0, 1ul), TmStatus::kSuccess);
    EXPECT_EQ(fn().setKeyframe(marker, "offset", 2.0, 1.0, 1ul), TmStatus::kSuccess);
    EXPECT_EQ(fn().removeAllKeyframes(marker, "offset", 1.0), TmStatus::kSuccess);
    EXPECT_EQ(fn().getTarget(marker).getChannels().at("offset").curves().size(), 1u);
    EXPECT_EQ(fn().setKeyframe(marker, "offset", 5.0, 1.0, 0ul), TmStatus::kSuccess);
    EXPECT_EQ(fn().removeKeyframe(marker, "offset", 2.0), TmStatus::kFailure);
    EXPECT_EQ(fn().getTarget(marker).getChannels().at("offset").curves().size(), 1u);
    EXPECT_EQ(fn().removeAllKeyframes(marker, "offset", 5.0), TmStatus::kSuccess);
    EXPECT_FALSE(fn().hasTarget(marker));
}

}  // namespace
