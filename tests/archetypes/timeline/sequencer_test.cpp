#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "archetypes/sequencer/sequencer.h"
#include "core/components/note_component.h"
#include "scene/connections/membership.h"
#include "scene/entities/create.h"
#include "scene/entities/scene_fixture.h"
#include "scene/states/removal.h"

namespace {

using Tumbra::TmSequencer;
using Tumbra::ecs::entity;
namespace Scene = Tumbra::Scene;

using Type = TmNoteEventType;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

/// A simulation clip of its own and notes made in it.
class Sequencer : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        clip = Scene::create(TmArchetype::kSimulationClip, "clip", Tumbra::ecs::null);
    }
    entity note(std::int32_t start, std::int32_t end) {
        const entity n = Scene::create(TmArchetype::kNote, "note", Tumbra::ecs::null);
        EXPECT_EQ(Scene::assign(n, clip), TmStatus::kSuccess);
        setRange(n, start, end);
        return n;
    }
    static void setRange(entity n, std::int32_t start, std::int32_t end) {
        TmNoteComponent& c = TmRegistry.get<TmNoteComponent>(n);
        c.start = start;
        c.end = end;
    }
    /// The (type, note) of each event of one update at t, each with time t and the clip.
    std::vector<std::pair<Type, entity>> at(TmSequencer& sequencer, double t) {
        std::vector<std::pair<Type, entity>> got;
        for (const TmClipEvent& e : sequencer.update(t)) {
            EXPECT_TRUE(e.time == t || (std::isnan(e.time) && std::isnan(t)));
            EXPECT_EQ(e.clip, clip);
            got.emplace_back(e.type, e.note);
        }
        EXPECT_EQ(got.size(), sequencer.events.size());
        return got;
    }

    entity clip{Tumbra::ecs::null};
};

using Events = std::vector<std::pair<Type, entity>>;

TEST_F(Sequencer, OneNoteOverTimeByItsIntervalTable) {
    struct Row {
        const char* name;
        std::int32_t start, end;
        std::vector<double> times;
        std::vector<std::vector<Type>> expected;  // per update
    };
    const Row rows[] = {
        {"2 to 4",
         2,
         4,
         {1, 2, 3, 4, 5, 6},
         {{}, {Type::kNoteOn}, {Type::kValueChange}, {Type::kValueChange}, {Type::kNoteOff}, {}}},
        {"start == end == 5",
         5,
         5,
         {4, 5, 6, 7, 1e6},
         {{}, {Type::kNoteOn}, {Type::kValueChange}, {Type::kValueChange}, {Type::kValueChange}}},
        {"start 10 after end 5", 10, 5, {4, 5, 7, 10, 11}, {{}, {}, {}, {}, {}}},
        {"twice at one time", 0, 9, {3, 3}, {{Type::kNoteOn}, {Type::kValueChange}}},
        {"a NaN time", 0, 9, {3, kNaN, kNaN}, {{Type::kNoteOn}, {Type::kNoteOff}, {}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const entity n = note(row.start, row.end);
        TmSequencer sequencer(clip);
        for (std::size_t i = 0; i < row.times.size(); ++i) {
            SCOPED_TRACE("t = " + std::to_string(row.times[i]));
            Events expected;
            for (const Type type : row.expected[i]) expected.emplace_back(type, n);
            EXPECT_EQ(at(sequencer, row.times[i]), expected);
        }
        EXPECT_EQ(Scene::unassign(n, clip), TmStatus::kSuccess);
    }
}

TEST_F(Sequencer, OneUpdateReportsOffThenOnThenValueChangeInEntityOrder) {
    const entity leaving = note(0, 2);
    const entity staying1 = note(0, 10);
    const entity joining = note(3, 10);
    const entity staying2 = note(1, 10);
    TmSequencer sequencer(clip);
    EXPECT_EQ(
        at(sequencer, 2),
        (Events{{Type::kNoteOn, leaving}, {Type::kNoteOn, staying1}, {Type::kNoteOn, staying2}}));
    EXPECT_EQ(at(sequencer, 3), (Events{{Type::kNoteOff, leaving},
                                        {Type::kNoteOn, joining},
                                        {Type::kValueChange, staying1},
                                        {Type::kValueChange, staying2}}));
    EXPECT_EQ(sequencer.active, (std::vector<entity>{staying1, joining, staying2}));
    const std::uint32_t now = TmSequencer::getTimestamp();
    for (const TmClipEvent& e : sequencer.events) EXPECT_LE(e.timestamp, now);
}

TEST_F(Sequencer, MembershipAndIntervalChangesTakeEffectAtTheNextUpdate) {
    const entity a = note(0, 10);
    const entity b = note(0, 10);
    TmSequencer sequencer(clip);
    ASSERT_EQ(at(sequencer, 5).size(), 2u);

    // A note's end moved before the time.
    setRange(b, 0, 4);
    EXPECT_EQ(at(sequencer, 5), (Events{{Type::kNoteOff, b}, {Type::kValueChange, a}}));
    // A note joins, another leaves.
    const entity c = note(5, 5);
    ASSERT_EQ(Scene::unassign(a, clip), TmStatus::kSuccess);
    EXPECT_EQ(at(sequencer, 5), (Events{{Type::kNoteOff, a}, {Type::kNoteOn, c}}));
    // Removed and restored.
    ASSERT_EQ(Scene::remove(c), TmStatus::kSuccess);
    EXPECT_EQ(at(sequencer, 5), (Events{{Type::kNoteOff, c}}));
    ASSERT_EQ(Scene::unremove(c), TmStatus::kSuccess);
    EXPECT_EQ(at(sequencer, 5), (Events{{Type::kNoteOn, c}}));
    // A start moved after the time, then the note's component gone with it.
    setRange(c, 6, 6);
    EXPECT_EQ(at(sequencer, 5), (Events{{Type::kNoteOff, c}}));
    EXPECT_EQ(sequencer.intervals.size(), 2u);  // b and c, ascending
    EXPECT_LT(sequencer.intervals[0].note, sequencer.intervals[1].note);
}

TEST(SequencerRule, ContainsIsOrderedAndOpenEndedForAPoint) {
    struct Row {
        double start, end, t;
        bool expected;
    };
    const Row rows[] = {{2, 4, 2, true},    {2, 4, 4, true},   {2, 4, 4.5, false},
                        {2, 4, 1.9, false}, {5, 5, 5, true},   {5, 5, 1e9, true},
                        {5, 5, 4.9, false}, {10, 5, 7, false}, {10, 5, 10, false},
                        {0, 9, kNaN, false}};
    for (const Row& row : rows)
        EXPECT_EQ(TmSequencer::contains({row.start, row.end, Tumbra::ecs::null}, row.t),
                  row.expected)
            << row.start << ".." << row.end << " at " << row.t;
}

}  // namespace
