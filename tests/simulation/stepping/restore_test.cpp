#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/components/drive_component.h"
#include "core/components/rigid_state_component.h"
#include "simulation/bullet/body_force_mode.h"
#include "simulation/bullet/stepping/step_state.h"
#include "simulation/functions/physics_fn.h"
#include "simulation/queries/raycast.h"
#include "simulation/stepping/stepping_fixture.h"
#include "wbc/system/standing_scene.h"

namespace {

namespace PhysXSystem = Tumbra::PhysXSystem;
using Tumbra::Physics::addForce;
using Tumbra::Physics::Body;
using Tumbra::Physics::ForceMode;

class Restore : public SteppingFixture {
protected:
    /// The raw doubles of every link's Bullet transform and velocities.
    std::vector<std::uint64_t> rawState() const {
        std::vector<std::uint64_t> raw;
        const auto put = [&raw](const btVector3& v) {
            for (int i = 0; i < 3; ++i) raw.push_back(std::bit_cast<std::uint64_t>(v[i]));
        };
        for (const entity marker : markers) {
            const btRigidBody& rigid = body(marker).rigid();
            for (int row = 0; row < 3; ++row) put(rigid.getWorldTransform().getBasis()[row]);
            put(rigid.getWorldTransform().getOrigin());
            put(rigid.getLinearVelocity());
            put(rigid.getAngularVelocity());
        }
        return raw;
    }

    /// The frame simulated and fetched, after what `beforeFrame` does to it.
    void runFrame(int frame) const {
        if (beforeFrame) beforeFrame(frame);
        run(frame, frame);
    }

    /// Each frame `from` restored and run on to `to`: every frame as in the
    /// straight run.
    void replayJumpsBack(const std::vector<std::pair<int, int>>& jumps,
                         const std::vector<std::vector<std::uint64_t>>& straight) {
        for (const auto& [from, to] : jumps) {
            PhysXSystem::restore(solver, from);
            PhysXSystem::fetch(solver, from);
            for (int frame = from + 1; frame <= to; ++frame) {
                runFrame(frame);
                ASSERT_EQ(rawState(), straight[static_cast<std::size_t>(frame)])
                    << "frame " << frame << " after a jump back to " << from;
            }
        }
    }

    /// Four links of 10 x 2 x 2 along X at the height, each held to the one
    /// before by a cone, over a ground, under the gravity (units/s²).
    void chain(double height, double gravity) {
        ground("ground", 500.0);
        chainAt(Vector3d(0, height, 0));
        TmRegistry.get<TmSolverComponent>(solver).gravity = {0.0, -gravity, 0.0};
    }

    /// Four links as `chain` has them, the first at the point.
    void chainAt(const Vector3d& first) {
        for (int i = 0; i < 4; ++i) {
            const entity l = link("link" + std::to_string(markers.size()),
                                  first + Vector3d(12.0 * i, 0, 0), Vector3d(10, 2, 2));
            auto& record = TmRegistry.get<TmJointComponent>(l);
            record = TmJointComponent{
                .parent = i == 0 ? Tumbra::ecs::null : markers[markers.size() - 2], .child = l};
            record.parentFrame = at(Vector3d(6, 0, 0));
            record.childFrame = at(Vector3d(-6, 0, 0));
            TmLimitComponent& limit = TmRegistry.get<TmLimitComponent>(l);
            limit = TmLimitComponent{};
            limit.enabled = true;
            limit.swing1 = limit.swing2 = 0.5f;
            TmRegistry.get<TmRigidComponent>(l).positionIterations = 20;
        }
    }

    /// Ten chains above one another over a ground, to fall into a pile;
    /// links slower than 10 units/s for 10 frames may sleep when `sleeps`.
    void tenChains(bool sleeps = false) {
        ground("ground", 500.0);
        for (int c = 0; c < 10; ++c) chainAt(Vector3d(3.0 * c, 20.0 + 15.0 * c, 1.5 * c));
        if (sleeps) letLinksSleep();
        TmRegistry.get<TmSolverComponent>(solver).gravity = {0.0, -982.0, 0.0};
        TmRegistry.get<TmSolverComponent>(solver).substeps = 4;
    }

    /// Links slower than 10 units/s for 10 frames may sleep.
    void letLinksSleep() {
        for (const entity marker : markers) {
            if (!TmRegistry.all_of<TmJointComponent>(marker)) continue;
            TmRegistry.get<TmRigidComponent>(marker).wakeCounter = 10;
            TmRegistry.get<TmRigidComponent>(marker).sleepThreshold = 50.0f;
        }
    }

    /// The contact points of all manifolds, or of those whose two bodies are
    /// both inactive (asleep, or asleep and static).
    int contactPoints(bool asleepOnly = false) const {
        btDispatcher& dispatcher = *scene().world().getDispatcher();
        int points = 0;
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            const btPersistentManifold& m = *dispatcher.getManifoldByIndexInternal(i);
            if (!asleepOnly || (!m.getBody0()->isActive() && !m.getBody1()->isActive()))
                points += m.getNumContacts();
        }
        return points;
    }

    /// Called before each frame that `runFrame` runs.
    std::function<void(int)> beforeFrame;
};

/// Straight to frame 60, then frame 20 restored and run to 60 again.
struct Fall {
    double height;
    double gravity;
    bool touchingAtFrame20;
};

class ExactRestore : public Restore, public ::testing::WithParamInterface<Fall> {};

TEST_P(ExactRestore, ARestoredFrameStepsOnBitForBit) {
    chain(GetParam().height, GetParam().gravity);
    start();
    std::vector<std::vector<std::uint64_t>> straight(61);
    int touchingAt20 = 0;
    for (int frame = 1; frame <= 60; ++frame) {
        run(frame, frame);
        straight[static_cast<std::size_t>(frame)] = rawState();
        if (frame == 20) touchingAt20 = contactPoints();
    }
    EXPECT_EQ(touchingAt20 > 0, GetParam().touchingAtFrame20) << "contact points: " << touchingAt20;
    EXPECT_GT(contactPoints(), 0) << "the chain reached the ground by frame 60";

    PhysXSystem::restore(solver, 20);
    PhysXSystem::fetch(solver, 20);  // as a driver may, to show the restored frame
    for (int frame = 21; frame <= 60; ++frame) {
        run(frame, frame);
        ASSERT_EQ(rawState(), straight[static_cast<std::size_t>(frame)])
            << "frame " << frame << " differs from the straight run";
    }
}

// In the air at frame 20 (it lands at about frame 26), and lying on the
// ground by then.
INSTANTIATE_TEST_SUITE_P(Falls, ExactRestore,
                         ::testing::Values(Fall{120.0, 200.0, false}, Fall{40.0, 982.0, true}),
                         [](const ::testing::TestParamInfo<Fall>& info) {
                             return info.param.touchingAtFrame20 ? "LyingAtFrame20"
                                                                 : "InTheAirAtFrame20";
                         });

// A kept frame leaves out the transforms that a restore gives back bit for
// bit: at scale 1 the round trip is exact, at 0.01 it rounds and they are
// kept (whether one rounds at 3 depends on the poses); at every scale a
// restored frame steps on as it did first.
class ScaledRestore : public Restore, public ::testing::WithParamInterface<float> {};

TEST_P(ScaledRestore, ARestoredFrameStepsOnBitForBit) {
    TmRegistry.get<TmSolverComponent>(solver).sceneScale = GetParam();
    chain(40.0, 982.0);
    start();
    std::vector<std::vector<std::uint64_t>> straight(41);
    for (int frame = 1; frame <= 40; ++frame) {
        run(frame, frame);
        straight[static_cast<std::size_t>(frame)] = rawState();
    }
    const auto* kept = scene().history().resumeState();
    ASSERT_NE(kept, nullptr);
    if (GetParam() == 1.0f || GetParam() == 0.01f) {
        EXPECT_EQ(kept->bodies->transforms.empty(), GetParam() == 1.0f)
            << "transforms kept: " << kept->bodies->transforms.size();
    }

    PhysXSystem::restore(solver, 15);
    for (int frame = 16; frame <= 40; ++frame) {
        run(frame, frame);
        ASSERT_EQ(rawState(), straight[static_cast<std::size_t>(frame)]) << "frame " << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledRestore, ::testing::Values(1.0f, 3.0f, 0.01f));

// Ten chains dropped onto one another and the ground, run for 600 frames;
// then frames restored in turn, each run on: every frame as it was first;
// with links that stay awake and with links that may sleep.
class TenChains : public Restore, public ::testing::WithParamInterface<bool> {};

TEST_P(TenChains, ReplayBitForBitAfterJumpsBack) {
    tenChains(GetParam());
    start();
    constexpr int kFrames = 600;
    std::vector<std::vector<std::uint64_t>> straight(kFrames + 1);
    for (int frame = 1; frame <= kFrames; ++frame) {
        run(frame, frame);
        straight[static_cast<std::size_t>(frame)] = rawState();
    }
    if (!GetParam()) {
        EXPECT_GT(contactPoints(), 10) << "the chains lie on the ground and on each other";
    }

    // Back into the fall, into the pile, and from near the end.
    replayJumpsBack({{30, 200}, {150, 320}, {580, 600}, {10, 40}, {400, 600}}, straight);
}

INSTANTIATE_TEST_SUITE_P(Links, TenChains, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "MaySleep" : "StayAwake";
                         });

// Ten humanoids of 15 box links (the whole-body control's standing
// character, cones held and driven towards the rest pose), tilted and
// stacked over a ground, fall onto the ground and onto one another; 600
// frames straight, then frames restored in turn, each run on: every frame
// as it was first.
class TenHumanoids : public Restore {
protected:
    void SetUp() override {
        Restore::SetUp();
        ground("ground", 1000.0);
        for (int c = 0; c < 10; ++c) {
            Matrix4d placed = at(Vector3d(5.0 * (c % 3), 10.0 + 200.0 * c, 5.0 * (c % 4)));
            const double tilt = c % 2 == 0 ? 0.3 : 0.2;
            Tumbra::Math::postRotate(placed,
                                     glm::angleAxis(tilt, glm::normalize(Vector3d(1, 0, 1))));
            humanoid(placed);
        }
        auto& settings = TmRegistry.get<TmSolverComponent>(solver);
        settings.gravity = {0.0, -982.0, 0.0};
        settings.substeps = 2;
    }

    /// The character's links, each at `placed` times its bone's rest position.
    void humanoid(const Matrix4d& placed) {
        const std::size_t first = markers.size();
        for (const WbcScene::Bone& bone : WbcScene::bones()) {
            const entity l = link(bone.name, Vector3d(0), bone.extents);
            record(l, placed * at(bone.at));
            if (bone.parent < 0) continue;
            const WbcScene::Bone& parent = WbcScene::bones()[static_cast<std::size_t>(bone.parent)];
            const Vector3d pivot = 0.5 * (bone.at + parent.at);
            auto& joint = TmRegistry.get<TmJointComponent>(l);
            joint = TmJointComponent{
                .parent = markers[first + static_cast<std::size_t>(bone.parent)], .child = l};
            joint.parentFrame = at(pivot - parent.at);
            joint.childFrame = at(pivot - bone.at);
            TmLimitComponent& limit = TmRegistry.get<TmLimitComponent>(l);
            limit = TmLimitComponent{};
            limit.enabled = true;
            limit.swing1 = limit.swing2 = 0.5f;
            TmRegistry.get<Tumbra::TmAnimationBufferComponent>(solver).samples[0].drives[l] =
                TmDriveComponent{};
        }
    }

    /// Contact points between links of two characters, and between a link
    /// and the ground.
    std::pair<int, int> touching() const {
        std::unordered_map<const btCollisionObject*, std::size_t> character;
        for (std::size_t i = 0; i < markers.size(); ++i)
            character[&body(markers[i]).rigid()] = i / WbcScene::bones().size();
        btDispatcher& dispatcher = *scene().world().getDispatcher();
        int characters = 0;
        int ground = 0;
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            const btPersistentManifold& m = *dispatcher.getManifoldByIndexInternal(i);
            const auto a = character.find(m.getBody0());
            const auto b = character.find(m.getBody1());
            if (a == character.end() || b == character.end())
                ground += m.getNumContacts();
            else if (a->second != b->second)
                characters += m.getNumContacts();
        }
        return {characters, ground};
    }
};

TEST_F(TenHumanoids, ReplayBitForBitAfterJumpsBack) {
    start();
    constexpr int kFrames = 600;
    std::vector<std::vector<std::uint64_t>> straight(kFrames + 1);
    straight[0] = rawState();
    int charactersTouched = 0;
    for (int frame = 1; frame <= kFrames; ++frame) {
        run(frame, frame);
        straight[static_cast<std::size_t>(frame)] = rawState();
        charactersTouched = std::max(charactersTouched, touching().first);
    }
    EXPECT_GT(charactersTouched, 20) << "the characters fell onto one another";
    EXPECT_GT(touching().first, 0) << "and lie on one another";
    EXPECT_GT(touching().second, 20) << "and on the ground";

    // Into the fall, into the landing and the pile, and from near the end.
    replayJumpsBack({{30, 200}, {150, 320}, {580, 600}, {10, 40}, {400, 600}, {0, 60}}, straight);
}

// A scene that keeps its broadphase from frame to frame steps as one given a
// fresh broadphase (and the kept contacts) at every frame, as a restored
// frame gets: through the fall, the landing and the pile, whose links may
// fall asleep (islands of touching bodies sleep together).
class KeptBroadphase : public Restore, public ::testing::WithParamInterface<bool> {};

TEST_P(KeptBroadphase, StepsAsRenewingItEveryFrame) {
    tenChains(GetParam());
    constexpr int kFrames = 300;
    std::vector<std::vector<std::uint64_t>> kept;
    int asleep = 0;
    start();
    for (int frame = 1; frame <= kFrames; ++frame) {
        run(frame, frame);
        kept.push_back(rawState());
        for (const entity marker : markers) asleep += body(marker).isSleeping() ? 1 : 0;
    }
    EXPECT_EQ(asleep > 0, GetParam()) << "link frames asleep: " << asleep;
    start();
    for (int frame = 1; frame <= kFrames; ++frame) {
        scene().history().broadphaseChanged();
        run(frame, frame);
        ASSERT_EQ(rawState(), kept[static_cast<std::size_t>(frame - 1)]) << "frame " << frame;
    }
    if (!GetParam()) {
        EXPECT_GT(contactPoints(), 10) << "the chains lie on the ground and on each other";
    }
}

INSTANTIATE_TEST_SUITE_P(Links, KeptBroadphase, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "MaySleep" : "StayAwake";
                         });

// Boxes of 10 stacked on a ground fall asleep (or one sliding is put to
// sleep); a frame where they sleep is restored and the stack is woken later,
// by a box dropped onto it or by a push through its top box's handle. The
// pairs asleep at the restored frame (box on box, box on the ground) go on
// with their kept points: every frame after it as in the straight run.
struct Wake {
    const char* name;
    int boxes;
    bool dropped;                    ///< else pushed at kPushedAt
    bool putToSleepSliding = false;  ///< sent sliding at frame 4, put to sleep at 5
};

class SleepingStack : public Restore, public ::testing::WithParamInterface<Wake> {
protected:
    static constexpr int kFrames = 120;
    static constexpr int kPushedAt = 40;

    void SetUp() override {
        Restore::SetUp();
        ground("ground", 500.0);
        for (int i = 0; i < GetParam().boxes; ++i) {
            const entity box = link("box" + std::to_string(i), Vector3d(0), Vector3d(10));
            // Turned about the vertical, each its own way.
            Matrix4d rest = at(Vector3d(0, 5.0 + 10.0 * i, 0));
            Tumbra::Math::postRotate(rest, glm::angleAxis(0.3 + 0.4 * i, Vector3d(0, 1, 0)));
            record(box, rest);
            TmRegistry.get<TmRigidComponent>(box).wakeCounter = 10;
            TmRegistry.get<TmRigidComponent>(box).sleepThreshold = 50.0f;
        }
        stack = markers;
        // Never asleep (no wake counter); it lands at about frame 35.
        if (GetParam().dropped) link("dropped", Vector3d(2, 1000, 1), Vector3d(10));
        TmRegistry.get<TmSolverComponent>(solver).gravity = {0.0, -982.0, 0.0};
        beforeFrame = [this](int frame) {
            if (GetParam().putToSleepSliding && frame == 4)
                push(Vector3d(100, 0, 0), TmForceMode::kVelocityChange);
            if (GetParam().putToSleepSliding && frame == 5)
                for (const entity box : stack) body(box).putToSleep();
            if (!GetParam().dropped && frame == kPushedAt)
                push(Vector3d(300, 0, 0), TmForceMode::kImpulse);
        };
    }

    /// The top box pushed through its handle.
    void push(const Vector3d& amount, TmForceMode mode) const {
        EXPECT_EQ(TmPhysicsFn(solver).getLink(stack.back()).addForce(amount, mode),
                  TmStatus::kSuccess);
    }

    bool stackAsleep() const {
        return std::all_of(stack.begin(), stack.end(),
                           [this](entity box) { return body(box).isSleeping(); });
    }

    std::vector<entity> stack;
};

TEST_P(SleepingStack, WokenAfterARestoreStepsOnBitForBit) {
    start();
    std::vector<std::vector<std::uint64_t>> straight(kFrames + 1);
    std::vector<int> asleepPoints(kFrames + 1);
    int fellAsleep = 0;
    int woke = 0;
    for (int frame = 1; frame <= kFrames; ++frame) {
        runFrame(frame);
        straight[static_cast<std::size_t>(frame)] = rawState();
        asleepPoints[static_cast<std::size_t>(frame)] = contactPoints(true);
        if (!fellAsleep && stackAsleep()) fellAsleep = frame;
        if (fellAsleep && !woke && !stackAsleep()) woke = frame;
    }
    ASSERT_GT(fellAsleep, 0) << "the stack fell asleep";
    ASSERT_GT(woke, fellAsleep + 3) << "and was woken later";
    EXPECT_GT(asleepPoints[static_cast<std::size_t>(fellAsleep)], 0)
        << "pairs asleep with their points";
    EXPECT_TRUE(stackAsleep()) << "at rest again by frame " << kFrames;
    EXPECT_NEAR(body(stack.front()).pose().getOrigin().y(), 5.0, 0.5) << "on the ground";
    if (!GetParam().dropped) {
        EXPECT_NEAR(body(stack.back()).pose().getOrigin().y(), 10.0 * GetParam().boxes - 5.0, 0.5)
            << "the push left the stack standing";
    }

    // The frame after a restore holds the pairs asleep with their points.
    const int restored = fellAsleep + 1;
    PhysXSystem::restore(solver, restored);
    PhysXSystem::fetch(solver, restored);
    runFrame(restored + 1);
    EXPECT_TRUE(stackAsleep());
    EXPECT_EQ(contactPoints(true), asleepPoints[static_cast<std::size_t>(restored + 1)]);

    replayJumpsBack({{restored, kFrames}, {woke - 2, kFrames}}, straight);
}

INSTANTIATE_TEST_SUITE_P(
    Stacks, SleepingStack,
    ::testing::Values(Wake{"OneBoxDroppedOnto", 1, true}, Wake{"TwoBoxesDroppedOnto", 2, true},
                      Wake{"ThreeBoxesPushed", 3, false},
                      Wake{"OneSlidingBoxPutToSleepDroppedOnto", 1, true, true}),
    [](const ::testing::TestParamInfo<Wake>& info) { return std::string(info.param.name); });

// What a body is given between two frames, by the user or a script: after
// a restore of the frame before, the next frame takes it as in the straight
// run, bit for bit from then on.
struct Input {
    enum When { kAwake, kSettling, kAsleep };
    const char* name;
    /// Given to a link awake, just landed; slow, a few frames before it first
    /// sleeps; or asleep for a few frames.
    When when;
    void (*give)(Body&);
    float sceneScale = 1.0f;
};

void PrintTo(const Input& input, std::ostream* out) {
    *out << input.name;
}

std::string nameOf(const ::testing::TestParamInfo<Input>& info) {
    return info.param.name;
}

class InputAfterRestore : public Restore, public ::testing::WithParamInterface<Input> {
protected:
    /// The first frame at which the link sleeps.
    int firstAsleep(entity link) {
        for (int frame = 1; frame <= 400; ++frame) {
            run(frame, frame);
            if (body(link).isSleeping()) return frame;
        }
        ADD_FAILURE() << "the link never fell asleep";
        return 0;
    }
};

TEST_P(InputAfterRestore, StepsOnAsInTheStraightRun) {
    TmRegistry.get<TmSolverComponent>(solver).sceneScale = GetParam().sceneScale;
    chain(40.0, 982.0);
    letLinksSleep();
    const entity link = markers[2];
    int given = 10;
    if (GetParam().when != Input::kAwake) {
        start();
        given = firstAsleep(link) + (GetParam().when == Input::kAsleep ? 3 : -3);
    }
    start();
    const int last = given + 40;
    std::vector<std::vector<std::uint64_t>> straight(static_cast<std::size_t>(last + 1));
    for (int frame = 1; frame <= last; ++frame) {
        run(frame, frame);
        straight[static_cast<std::size_t>(frame)] = rawState();
        if (frame != given) continue;
        ASSERT_EQ(body(link).isSleeping(), GetParam().when == Input::kAsleep);
        GetParam().give(body(link));
    }

    PhysXSystem::restore(solver, given);
    PhysXSystem::fetch(solver, given);  // as a driver may, to show the restored frame
    GetParam().give(body(link));
    for (int frame = given + 1; frame <= last; ++frame) {
        run(frame, frame);
        ASSERT_EQ(rawState(), straight[static_cast<std::size_t>(frame)])
            << "frame " << frame << " differs from the straight run";
    }

    PhysXSystem::restore(solver, given);
    run(given + 1, given + 1);
    EXPECT_NE(rawState(), straight[static_cast<std::size_t>(given + 1)])
        << "without the input the frame steps otherwise";
}

// A pose set is the body moved, which a restore always left to it.
INSTANTIATE_TEST_SUITE_P(
    Inputs, InputAfterRestore,
    ::testing::Values(
        Input{"Impulse", Input::kAwake,
              [](Body& b) { addForce(b, btVector3(0, 2000, 0), ForceMode::kImpulse); }},
        Input{"VelocityChangeAtAHundredthScale", Input::kAwake,
              [](Body& b) { addForce(b, btVector3(0, 0.5, 0), ForceMode::kVelocityChange); },
              0.01f},
        Input{"AngularVelocityChange", Input::kAwake,
              [](Body& b) { addForce(b, btVector3(0, 3, 0), ForceMode::kVelocityChange, true); }},
        Input{"Force", Input::kAwake,
              [](Body& b) { addForce(b, btVector3(0, 1e6, 0), ForceMode::kForce); }},
        Input{"SmallForce", Input::kSettling,
              [](Body& b) { addForce(b, btVector3(0, 1, 0), ForceMode::kForce); }},
        Input{"ForceOnASleeper", Input::kAsleep,
              [](Body& b) { addForce(b, btVector3(0, 1e6, 0), ForceMode::kForce); }},
        Input{"WakeUp", Input::kAsleep, [](Body& b) { b.wakeUp(); }},
        Input{"PutToSleep", Input::kAwake, [](Body& b) { b.putToSleep(); }},
        Input{"Pose", Input::kAwake,
              [](Body& b) {
                  b.setPose(
                      btTransform(b.pose().getBasis(), b.pose().getOrigin() + btVector3(0, 1, 0)));
              }}),
    nameOf);

TEST_F(Restore, SceneScaleRecordsSceneUnitsAndRestoresPhysicsUnits) {
    TmRegistry.get<TmSolverComponent>(solver).sceneScale = 0.01f;
    TmRegistry.get<TmSolverComponent>(solver).gravity = Vector3d(0.0);
    const entity m = link("m", Vector3d(100, 0, 0), Vector3d(1));
    const double x = 100.0 * static_cast<double>(0.01f);  // 1 within the float scale
    start();
    Body& b = body(m);
    EXPECT_NEAR(b.pose().getOrigin().x(), x, 1e-12) << "x = 100 scene units is 1 in physics";
    EXPECT_NEAR(recorded(0).transforms.at(m).matrix[3].x, 100.0, 1e-9);

    b.rigid().setLinearVelocity(btVector3(2, 0, 0));
    PhysXSystem::fetch(solver, 10);
    const auto& buffer = TmRegistry.get<Tumbra::TmSimulationBufferComponent>(solver);
    ASSERT_EQ(buffer.samples.size(), 11u);
    EXPECT_EQ(buffer.currentIndex, 10u);
    for (std::size_t i = 1; i < 10; ++i) EXPECT_EQ(buffer.samples[i].state, TmSampleState::kCopied);
    EXPECT_EQ(buffer.samples[10].state, TmSampleState::kActive);
    EXPECT_EQ(recorded(10).transforms.at(m).linearVelocity.x, 2.0) << "velocities unscaled";
    EXPECT_TRUE(recorded(10).contacts.contains(m)) << "an empty contact entry";
    EXPECT_FALSE(TmRegistry.get<Tumbra::TmRigidStateComponent>(m).sleeping);

    b.setPose(btTransform(btQuaternion::getIdentity(), btVector3(5, 5, 5)));
    b.rigid().setLinearVelocity(btVector3(0, 0, 0));
    PhysXSystem::restore(solver, 10);
    EXPECT_NEAR(b.pose().getOrigin().x(), x, 1e-12);
    EXPECT_NEAR(b.pose().getOrigin().y(), 0.0, 1e-12);
    EXPECT_EQ(b.rigid().getLinearVelocity().x(), 2.0);
    EXPECT_FALSE(b.isSleeping());

    auto& sleeping = TmRegistry.get<Tumbra::TmSimulationBufferComponent>(solver).samples[10];
    sleeping.rigidStates[m].sleeping = true;
    PhysXSystem::restore(solver, 10);
    EXPECT_TRUE(b.isSleeping()) << "put to sleep after its pose";
    EXPECT_NEAR(b.pose().getOrigin().x(), x, 1e-12);
}

TEST_F(Restore, MassesComeWithoutABodyAndRayCastsGetAFreshSceneAtFrameZero) {
    const entity brick = link("brick", Vector3d(0), Vector3d(2, 3, 4));
    const TmMassProperties mass = PhysXSystem::computeMass(brick);
    EXPECT_NEAR(mass.mass, 24.0, 1e-5) << "density 1";
    const std::vector<double> moments = {mass.inertia.x, mass.inertia.y, mass.inertia.z};
    for (const double expected :
         {24.0 / 12.0 * (9 + 16), 24.0 / 12.0 * (4 + 16), 24.0 / 12.0 * (4 + 9)})
        EXPECT_NE(std::find_if(moments.begin(), moments.end(),
                               [&](double m) { return std::abs(m - expected) < 1e-6; }),
                  moments.end())
            << "a principal moment of " << expected;
    EXPECT_FALSE(TmRegistry.get<Tumbra::Physics::DynamicBodySlot>(brick)) << "no body made";

    TmRegistry.get<TmSolverComponent>(solver).gravity = Vector3d(0.0);
    start();
    PhysXSystem::fetch(solver, 1);
    const auto hits = [this](const Vector3d& at) {
        return PhysXSystem::raycast(solver, at + Vector3d(0, 0, -50), Vector3d(0, 0, 1), 100.0)
            .entity;
    };
    body(brick).setPose(btTransform(btQuaternion::getIdentity(), btVector3(70, 0, 0)));
    run(2, 2);
    ASSERT_EQ(hits(Vector3d(70, 0, 0)), brick) << "moved away";
    PhysXSystem::updateSceneForRayCast(solver, 1);
    EXPECT_EQ(hits(Vector3d(0.0)), brick) << "restored where frame 1 shows it";
    EXPECT_NE(hits(Vector3d(70, 0, 0)), brick);

    body(brick).setPose(btTransform(btQuaternion::getIdentity(), btVector3(7, 7, 7)));
    PhysXSystem::updateSceneForRayCast(solver, 0);
    EXPECT_EQ(body(brick).pose().getOrigin(), btVector3(0, 0, 0)) << "rebuilt at its rest";
}

}  // namespace
