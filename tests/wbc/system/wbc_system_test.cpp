#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/api/samples.h"
#include "core/components/character_description_component.h"
#include "core/components/solver_component.h"
#include "core/context/manipulator_state.h"
#include "core/context/registry.h"
#include "simulation/dispatch/physics_system.h"
#include "simulation/world/physx_system.h"
#include "tests/archetypes/solver/drop_host.h"
#include "tests/wbc/system/standing_scene.h"
#include "wbc/system/character_control.h"
#include "wbc/system/wbc_components.h"

namespace {

namespace Tb = Tumbra;
using Tb::ecs::entity;
using Tb::Math::Matrix4d;
using Tb::Math::Vector3d;

/// Where the left hand reaches from its rest, cm: forward, up and inward,
/// well inside the arm's span.
const Vector3d kReach(15, 10, 15);

class WholeBodyControl : public SolverSession {
protected:
    void SetUp() override {
        SolverSession::SetUp();
        scene = WbcScene::build(host, solver);
    }

    void show(int frame) { WbcScene::show(host, solver, frame); }

    const Tb::TmSimulationSample& sample() const { return *TmCurrentSimulationSample(solver); }

    Vector3d position(entity marker) const {
        return Vector3d(sample().transforms.at(marker).matrix[3]);
    }
    entity marker(int bone) const { return scene.markers[static_cast<std::size_t>(bone)]; }

    const Tb::WbcControl::CharacterControl& control() const {
        const auto* c = TmRegistry.get<Tb::WbcQpProblemComponent>(scene.character).control.get();
        EXPECT_NE(c, nullptr) << "the character has no control";
        return *c;
    }

    /// How far the centre of mass lies inside the soles' rectangle, cm.
    double supportMargin() const {
        const Vector3d com = WbcScene::centreOfMass(scene, sample());
        const Vector3d left = Vector3d(WbcScene::bones()[WbcScene::kFeet[0]].at);
        const Vector3d right = Vector3d(WbcScene::bones()[WbcScene::kFeet[1]].at);
        const double margins[] = {
            com.x - (left.x - WbcScene::kSoleX), (right.x + WbcScene::kSoleX) - com.x,
            com.z - (left.z - WbcScene::kSoleZ), (left.z + WbcScene::kSoleZ) - com.z};
        return *std::min_element(std::begin(margins), std::end(margins));
    }

    /// The largest distance of a foot from where it stands at rest, cm.
    double footSlide() const {
        double most = 0.0;
        for (const int foot : WbcScene::kFeet)
            most = std::max(most,
                            Tb::Math::length(position(marker(foot)) - WbcScene::bones()[foot].at));
        return most;
    }

    void reachWith(entity effector, const Matrix4d& target) {
        ASSERT_EQ(host.setEnum(effector, "type", 1, false), TmStatus::kSuccess);
        ASSERT_EQ(host.setMatrix(effector, "targetMatrix", target, false), TmStatus::kSuccess);
    }

    WbcScene::Standing scene;
};

// Under type 6 the character stands on its soles for five seconds: its centre
// of mass stays well over them, the pelvis neither sinks nor rises, the feet
// do not slide, and every program is solved.
TEST_F(WholeBodyControl, StandsWithItsCentreOfMassOverItsSoles) {
    show(0);
    ASSERT_EQ(TmRegistry.get<TmSolverComponent>(solver).type, TmSolverType::kWholeBodyControl);
    ASSERT_EQ(control().problem.contacts.size(), 0u) << "nothing simulated yet";
    double margin = 1e9, sink = 0.0;
    for (int frame = 1; frame <= 120; ++frame) {
        show(frame);
        ASSERT_EQ(control().state.status, Tb::Qp::Status::kOptimal) << "frame " << frame;
        margin = std::min(margin, supportMargin());
        sink = std::max(sink, std::abs(position(marker(0)).y - WbcScene::bones()[0].at.y));
    }
    EXPECT_EQ(control().problem.contacts.size(), 8u);
    // The multibody model took its centre of mass from the frame written.
    const Vector3d com = WbcScene::centreOfMass(scene, sample());
    EXPECT_LT(Tb::Math::length(sample().coms.at(scene.character).position - com), 1e-9);
    EXPECT_GT(margin, 4.0) << "the centre of mass came within 4 cm of the soles' edge";
    EXPECT_LT(sink, 0.5) << "the pelvis moved up or down by " << sink << " cm";
    EXPECT_LT(footSlide(), 0.05);
}

// A hand's target, animated forward and up over a second and then held, is
// reached while the feet stay and the centre of mass stays over them.
TEST_F(WholeBodyControl, AHandReachesItsAnimatedTarget) {
    const Vector3d rest = WbcScene::bones()[WbcScene::kHands[0]].at;
    const Vector3d offset = kReach;
    reachWith(scene.hands[0], Tb::Math::translationMatrix(rest));
    double margin = 1e9;
    for (int frame = 0; frame <= 72; ++frame) {
        const double s = std::min(frame / 24.0, 1.0);
        ASSERT_EQ(host.setMatrix(scene.hands[0], "targetMatrix",
                                 Tb::Math::translationMatrix(rest + s * offset), false),
                  TmStatus::kSuccess);
        show(frame);
        if (frame > 0) margin = std::min(margin, supportMargin());
    }
    ASSERT_EQ(control().problem.poses.size(), 1u);
    const Vector3d hand = position(marker(WbcScene::kHands[0]));
    EXPECT_LT(Tb::Math::length(hand - (rest + offset)), 1.0)
        << "the hand at " << hand.x << ", " << hand.y << ", " << hand.z;
    EXPECT_LT(footSlide(), 0.05);
    EXPECT_GT(margin, 0.0);
}

// With its soles "Off" the character falls freely, its centre of mass as
// semi-implicit Euler integrates g (the posture holds its joints, not its
// root); once they turn into contact areas the feet are held where the
// contact began and the fall stops.
TEST_F(WholeBodyControl, FallsFreelyUntilItsSolesBecomeContacts) {
    ASSERT_EQ(host.setScalar(scene.character, "directTrackingTaskWeightExternal", 0.0, false),
              TmStatus::kSuccess);
    for (const entity sole : scene.soles)
        ASSERT_EQ(host.setEnum(sole, "type", 0, false), TmStatus::kSuccess);
    show(0);
    const Vector3d start = WbcScene::centreOfMass(scene, sample());
    const int frames = 12;
    for (int frame = 1; frame <= frames; ++frame) show(frame);
    const Vector3d caught = position(marker(WbcScene::kFeet[0]));  // where the contact begins
    const double g = -TmRegistry.get<TmSolverComponent>(solver).gravity.y;
    const int n =
        frames * TmRegistry.get<TmCharacterDescriptionComponent>(scene.character).substeps;
    const double h = frames / DropHost::kRate / n;
    const double fallen = start.y - WbcScene::centreOfMass(scene, sample()).y;
    EXPECT_NEAR(fallen, g * h * h * n * (n + 1) / 2, 1e-3 * fallen) << "after " << n << " substeps";

    for (const entity sole : scene.soles)
        ASSERT_EQ(host.setEnum(sole, "type", 3, false), TmStatus::kSuccess);
    show(frames + 1);
    EXPECT_FALSE(TmRegistry.all_of<EndEffectorChanged>(scene.character)) << "the change was taken";
    ASSERT_EQ(control().problem.contacts.size(), 8u);
    for (int frame = frames + 2; frame <= frames + 48; ++frame) show(frame);
    const Vector3d foot = position(marker(WbcScene::kFeet[0]));
    EXPECT_LT(Tb::Math::length(foot - caught), 1.0)
        << "the foot went on from " << caught.y << " to " << foot.y;
    const Tb::TmSimulationSample& now = sample();
    EXPECT_LT(Tb::Math::length(now.transforms.at(marker(0)).linearVelocity), 1.0)
        << "the pelvis still moves";
}

/// Every marker's transform of the current simulation sample.
std::vector<Tb::TmTransformComponent> transforms(const WbcScene::Standing& s) {
    std::vector<Tb::TmTransformComponent> out;
    for (const entity m : s.markers)
        out.push_back(TmCurrentSimulationSample(s.solver)->transforms.at(m));
    return out;
}

void expectSame(const std::vector<Tb::TmTransformComponent>& a,
                const std::vector<Tb::TmTransformComponent>& b, int frame) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].matrix, b[i].matrix) << "frame " << frame << " marker " << i;
        EXPECT_EQ(a[i].linearVelocity, b[i].linearVelocity) << "frame " << frame << " marker " << i;
        EXPECT_EQ(a[i].angularVelocity, b[i].angularVelocity)
            << "frame " << frame << " marker " << i;
    }
}

// Going back to a frame and on again replays the very same frames: the
// state, the contact anchors and the solver's warm start belong to the frame.
TEST_F(WholeBodyControl, RewindAndReplayGiveIdenticalFrames) {
    const Vector3d rest = WbcScene::bones()[WbcScene::kHands[0]].at;
    reachWith(scene.hands[0], Tb::Math::translationMatrix(rest + kReach));
    std::vector<std::vector<Tb::TmTransformComponent>> first;
    for (int frame = 0; frame <= 30; ++frame) {
        show(frame);
        first.push_back(transforms(scene));
    }
    ASSERT_TRUE(control().state.hot) << "the solver hot-starts";
    for (const int back : {10, 0, 29}) {
        show(back);
        expectSame(first[static_cast<std::size_t>(back)], transforms(scene), back);
        for (int frame = back + 1; frame <= 30; ++frame) {
            show(frame);
            expectSame(first[static_cast<std::size_t>(frame)], transforms(scene), frame);
        }
    }
}

// In Live Mode whole-body control still steps the character; its fetch then
// places the physics bodies where it put the markers, and a restore puts
// both back to the frame.
TEST_F(WholeBodyControl, InLiveModeTheBodiesTakeTheControlledFrame) {
    const Vector3d rest = WbcScene::bones()[WbcScene::kHands[0]].at;
    reachWith(scene.hands[0], Tb::Math::translationMatrix(rest + kReach));
    show(0);
    Tb::PhysXSystem::reset(solver);  // a scene the physics built before
    auto& manipulator = TmGlobals->get<TmManipulator>();
    manipulator.active = true;
    manipulator.mode = TmMode::kLiveMode;
    const entity hand = marker(WbcScene::kHands[0]);
    const Matrix4d before = Tb::PhysicsSystem::getMatrix(hand);
    std::vector<Matrix4d> stepped;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        for (int frame = 1; frame <= 6; ++frame) {
            ASSERT_EQ(Tb::PhysicsSystem::simulate(solver, frame), TmStatus::kSuccess);
            ASSERT_EQ(Tb::PhysicsSystem::fetch(solver, frame), TmStatus::kSuccess);
        }
        const Matrix4d controlled = sample().transforms.at(hand).matrix;
        const Matrix4d body = Tb::PhysicsSystem::getMatrix(hand);
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 3; ++r) EXPECT_NEAR(body[c][r], controlled[c][r], 1e-6) << c << r;
        EXPECT_GT(Tb::Math::length(Vector3d(controlled[3] - before[3])), 0.5) << "the hand moved";
        stepped.push_back(controlled);
        ASSERT_EQ(Tb::PhysicsSystem::restore(solver, 0), TmStatus::kSuccess);
        const Matrix4d back = Tb::PhysicsSystem::getMatrix(hand);
        EXPECT_NEAR(back[3].y, before[3].y, 1e-9) << "the body went back to frame 0";
    }
    EXPECT_EQ(stepped[0], stepped[1]) << "the control went back to frame 0 too";
}

}  // namespace
