#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/buffers/buffer_component.h"
#include "core/components/clip_component.h"
#include "core/components/geometry_description_component.h"
#include "core/components/note_component.h"
#include "core/components/note_event_lists.h"
#include "core/components/physics_lifecycle.h"
#include "core/components/rigid_component.h"
#include "core/components/time_component.h"
#include "core/context/manipulator_state.h"
#include "scene/connections/membership.h"
#include "scene/entities/create.h"
#include "scene/entities/current_scene.h"
#include "scene/entities/scene_fixture.h"
#include "scene/evaluation/compute.h"

namespace {

using Tumbra::ecs::entity;
namespace Scene = Tumbra::Scene;
using Type = TmNoteEventType;

/// The default simulation clip, track and instrument, and notes in the clip.
class NoteEvents : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        clip = slot(TmDefault::kSimulationClip);
        track = slot(TmDefault::kSimulationTrack);
        instrument = slot(TmDefault::kInstrument);
        block(instrument).setString("typeName", "attach");
        // The frame hooks move the current scene's buffers (the solver
        // archetype gives it them).
        const entity scene = Scene::getCurrentScene();
        TmRegistry.emplace_or_replace<TmTimeComponent>(scene);
        TmRegistry.emplace_or_replace<Tumbra::TmAnimationBufferComponent>(scene);
        TmRegistry.emplace_or_replace<Tumbra::TmSimulationBufferComponent>(scene);
        TmRegistry.emplace_or_replace<Tumbra::TmOutputBufferComponent>(scene);
    }
    entity note(int start, int end) {
        const entity n = Scene::create(TmArchetype::kNote, "note", Tumbra::ecs::null);
        EXPECT_EQ(Scene::assign(n, clip), TmStatus::kSuccess);
        block(n).setInteger("start", start);
        block(n).setInteger("end", end);
        return n;
    }
    /// Pulls the instrument's start state at the host's relative frame, which
    /// brings the track, the clip and its notes up to date first.
    void playAt(int frame) {
        host.setRelativeFrame(frame);
        EXPECT_EQ(block(instrument).getInteger("startState"), 0);
    }
    const TmInstrumentEvents& gathered() const {
        return TmRegistry.get<TmInstrumentEvents>(instrument);
    }

    entity clip{Tumbra::ecs::null}, track{Tumbra::ecs::null}, instrument{Tumbra::ecs::null};
};

TEST_F(NoteEvents, PullingTheInstrumentBringsTracksClipsAndNotesUpToDate) {
    const entity n = note(0, 3);
    block(clip).setInteger("start", 10);
    block(clip).setBoolean("mute", true);  // stored, not silencing
    host.setRelativeFrame(11);
    EXPECT_EQ(block(instrument).getInteger("startState"), 0);
    EXPECT_EQ(TmRegistry.get<TmNoteComponent>(n).end, 3);
    EXPECT_EQ(TmRegistry.get<TmClipComponent>(clip).start, 10);
    EXPECT_TRUE(TmRegistry.get<TmClipComponent>(clip).mute);
    ASSERT_EQ(gathered().events.size(), 1u);
    const TmInstrumentEvent& on = gathered().events[0];
    EXPECT_EQ(on.type, Type::kNoteOn);
    EXPECT_EQ(on.time, 1.0);
    EXPECT_EQ(on.note, n);
    EXPECT_EQ(on.clip, clip);
    EXPECT_EQ(on.track, track);
    EXPECT_EQ(on.instrument, instrument);
    EXPECT_EQ(on.instrumentName, "attach");
    EXPECT_EQ(on.scene, Tumbra::ecs::null);
    EXPECT_TRUE(gathered().valueChanges.empty());
}

TEST_F(NoteEvents, ValueChangesGoApartWithTheirSubstepAndStepAtZero) {
    const entity early = note(0, 2);
    const entity late = note(2, 9);
    playAt(1);
    playAt(2);
    const auto& events = gathered().events;
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, Type::kNoteOn);
    EXPECT_EQ(events[0].note, late);
    ASSERT_EQ(gathered().valueChanges.size(), 1u);
    const TmInstrumentEvent& change = gathered().valueChanges[0];
    EXPECT_EQ(change.type, Type::kValueChange);
    EXPECT_EQ(change.note, early);
    EXPECT_EQ(change.substep, 0);
    EXPECT_EQ(change.dt, 0.0);
    EXPECT_EQ(change.instrumentName, "attach");
    // The track holds both, grouped by clip in the sequencer's order.
    const TmTrackEvents& onTrack = TmRegistry.get<TmTrackEvents>(track);
    ASSERT_EQ(onTrack.size(), 2u);
    EXPECT_EQ(onTrack[0].type, Type::kNoteOn);
    EXPECT_EQ(onTrack[1].type, Type::kValueChange);
    EXPECT_EQ(onTrack[1].track, track);
}

TEST_F(NoteEvents, TheClipRunsAtTheFrameLessItsStartOrAtTheBufferIndexInLiveMode) {
    struct Row {
        const char* name;
        bool live;
        int start, frame, index;
        double time;
    };
    const Row rows[] = {
        {"start 100 at frame 90", false, 100, 90, 0, -10.0},
        {"start 0 at frame 7", false, 0, 7, 0, 7.0},
        {"Live Mode, index 30, start 5", true, 5, 90, 30, 25.0},
    };
    note(-1000, 1000);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TmManipulator& manipulator = TmGlobals->get<TmManipulator>();
        manipulator.mode = row.live ? TmMode::kLiveMode : TmMode::kPlaybackMode;
        TmRegistry.get<TmTimeComponent>(Scene::getCurrentScene()).currentIndex = row.index;
        block(clip).setInteger("start", row.start);
        playAt(row.frame);
        const TmClipEvents& events = TmRegistry.get<TmClipEvents>(clip);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].time, row.time);
    }
}

TEST_F(NoteEvents, AnEmptyClipGivesEmptyListsAllTheWay) {
    playAt(5);
    EXPECT_TRUE(TmRegistry.get<TmClipEvents>(clip).empty());
    EXPECT_TRUE(TmRegistry.get<TmTrackEvents>(track).empty());
    EXPECT_TRUE(gathered().events.empty() && gathered().valueChanges.empty());
    EXPECT_EQ(Scene::compute(instrument, "typeName"), TmStatus::kIgnored);
}

TEST_F(NoteEvents, ANoteIsAKinematicNonCollidingSphereThatReadsItsProperties) {
    const entity n = note(4, 8);
    const TmRigidComponent& rigid = TmRegistry.get<TmRigidComponent>(n);
    EXPECT_FALSE(rigid.collide);
    EXPECT_TRUE(rigid.kinematic);
    const TmGeometryDescriptionComponent& shape = TmRegistry.get<TmGeometryDescriptionComponent>(n);
    EXPECT_EQ(shape.type, TmGeometryType::kSphere);
    EXPECT_EQ(shape.radius, 1.0f);
    EXPECT_TRUE(TmRegistry.get<Tumbra::TmPhysicsNotInitialised>(n).value);
    EXPECT_TRUE(TmRegistry.get<Tumbra::TmPhysicsNotDestroyed>(n).value);
    EXPECT_EQ(TmRegistry.get<TmNoteComponent>(n).start, 0);  // until computed

    Tumbra::Math::Matrix4d frame(1.0);
    frame[3][1] = 2.0;
    block(n).setMatrix("childFrame", frame);
    block(n).setScalar("pressure", 0.5);
    block(n).setLinear3("linearPosition", {1.0, 2.0, 3.0});
    block(n).setAngular3("angularPosition", {0.1, 0.2, 0.3});
    block(n).setEntity("parent", clip);
    block(n).setBoolean("enabled", false);  // not checked
    EXPECT_EQ(Scene::compute(n, "startState"), TmStatus::kSuccess);
    EXPECT_EQ(block(n).getInteger("startState"), 0);
    const TmNoteComponent& c = TmRegistry.get<TmNoteComponent>(n);
    EXPECT_EQ(c.start, 4);
    EXPECT_EQ(c.end, 8);
    EXPECT_EQ(c.childFrame, frame);
    EXPECT_EQ(c.parentFrame, Tumbra::Math::Matrix4d(1.0));
    EXPECT_EQ(c.pressure, 0.5);
    EXPECT_EQ(c.linearPosition, Tumbra::Math::Vector3d(1.0, 2.0, 3.0));
    EXPECT_EQ(c.angularPosition, (TmEulerRotation{0.1, 0.2, 0.3}));
    EXPECT_EQ(c.parent, clip);
    EXPECT_EQ(c.child, Tumbra::ecs::null);
    EXPECT_EQ(Scene::compute(n, "pressure"), TmStatus::kIgnored);
}

}  // namespace
