#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/buffers/buffer_component.h"
#include "core/components/rigid_component.h"
#include "core/components/solver_component.h"
#include "core/context/registry.h"
#include "core/logging/loggers.h"
#include "core/logging/output_streams.h"
#include "core/math/types.h"
#include "scene/entities/entity_printer.h"
#include "tests/archetypes/solver/drop_host.h"
#include "wbc/system/rbdyn_components.h"

namespace {

using Tumbra::ecs::entity;
using Tumbra::Math::Vector3d;

/// A character of three spheres hanging one below the other, members of the
/// solver and of the character, dropped onto a ground.
class MultibodyFrames : public SolverSession {
protected:
    void SetUp() override {
        SolverSession::SetUp();
        if (HasFatalFailure()) return;
        (void)host.ground(solver, 500, -100);
        character = host.member(TmArchetype::kCharacter, "character", solver, solver);
        entity parent = Tumbra::ecs::null;
        for (int i = 0; i < 3; ++i)
            parent = bone("bone" + std::to_string(i), parent, 50.0 - 30.0 * i);
        host.show(solver, 0);
    }

    /// A sphere of radius 10 cm at height y (cm) under the parent (none for
    /// the root, which a character needs without a parent).
    entity bone(const std::string& name, entity parent, double y) {
        const entity e = TmSceneCreate(TmArchetype::kMarker, name, parent);
        if (parent != Tumbra::ecs::null) (void)TmSceneSetParent(e, parent);
        (void)TmSceneAssign(e, solver);
        (void)TmSceneAssign(e, character);
        (void)host.setEnum(e, "shapeType", 1, false);
        (void)host.setLinear(e, "shapeRadius", 10.0, false);
        host.place(e, {0, y, 0});
        bones.push_back(e);
        return e;
    }

    void play(int first, int last) {
        for (int frame = first; frame <= last; ++frame) host.show(solver, frame);
    }

    const Tumbra::TmSimulationSample& sample(int frame) const {
        return TmRegistry.get<Tumbra::TmSimulationBufferComponent>(solver).samples.at(
            static_cast<std::size_t>(frame));
    }

    /// The mass-weighted means of the bodies' centres of mass and of their
    /// velocities as the physics recorded them in the sample, physics units.
    std::pair<Vector3d, Vector3d> massCentre(const Tumbra::TmSimulationSample& s) const {
        Vector3d at(0.0);
        Vector3d velocity(0.0);
        double mass = 0.0;
        for (const entity bone : bones) {
            const auto& rigid = TmRegistry.get<TmRigidComponent>(bone);
            const Tumbra::TmTransformComponent& t = s.transforms.at(bone);
            const auto m = static_cast<double>(rigid.mass);
            at += m * Vector3d(t.matrix * Tumbra::Math::Vector4d(rigid.centerOfMass, 1.0));
            velocity += m * t.linearVelocity;
            mass += m;
        }
        const auto scale =
            static_cast<double>(TmRegistry.get<TmSolverComponent>(solver).sceneScale);
        return {at / mass * scale, velocity / mass};
    }

    /// The centre of mass the model wrote into the sample of the frame.
    const Tumbra::TmComComponent& com(int frame) const { return sample(frame).coms.at(character); }

    const Tumbra::RbdynConfigurationComponent& configuration(int frame) const {
        return TmRegistry.get<Tumbra::RbdynConfigurationListComponent>(character).frames.at(
            static_cast<std::size_t>(frame));
    }

    entity character{Tumbra::ecs::null};
    std::vector<entity> bones;
};

// The model places the bodies through their joints, the physics where it
// integrated them: the two agree as far as the joints hold.
constexpr double kJointDrift = 1e-6;  ///< cm, cm/s

TEST_F(MultibodyFrames, TheModelFollowsEveryFrameTheDriverSimulates) {
    play(1, 30);
    for (const int frame : {0, 1, 10, 30}) {
        ASSERT_TRUE(sample(frame).coms.contains(character)) << "frame " << frame;
        const auto [at, velocity] = massCentre(sample(frame));
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(com(frame).position[axis], at[axis], kJointDrift)
                << "frame " << frame << " axis " << axis;
            EXPECT_NEAR(com(frame).velocity[axis], velocity[axis], kJointDrift)
                << "frame " << frame << " axis " << axis;
        }
        EXPECT_EQ(configuration(frame).frame, frame);
    }
    EXPECT_LT(com(30).position.y, com(0).position.y - 20.0) << "it fell";
    EXPECT_EQ(TmRegistry.get<Tumbra::RbdynConfigurationComponent>(character).frame, 30);
}

TEST_F(MultibodyFrames, AfterARewindTheReplayedFramesGiveTheFirstRunsModel) {
    play(1, 30);
    std::vector<Tumbra::TmComComponent> first;
    std::vector<std::vector<double>> positions;
    for (int frame = 21; frame <= 30; ++frame) {
        first.push_back(com(frame));
        positions.push_back(configuration(frame).positions);
    }
    host.show(solver, 20);
    play(21, 30);
    for (int frame = 21; frame <= 30; ++frame) {
        const auto at = static_cast<std::size_t>(frame - 21);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_DOUBLE_EQ(com(frame).position[axis], first[at].position[axis])
                << "frame " << frame << " axis " << axis;
            EXPECT_DOUBLE_EQ(com(frame).velocity[axis], first[at].velocity[axis])
                << "frame " << frame << " axis " << axis;
            EXPECT_DOUBLE_EQ(com(frame).acceleration[axis], first[at].acceleration[axis])
                << "frame " << frame << " axis " << axis;
        }
        EXPECT_EQ(configuration(frame).positions, positions[at]) << "frame " << frame;
    }
}

TEST_F(MultibodyFrames, WithTheSolverOffTheModelFollowsTheAnimation) {
    const Vector3d rest = com(0).position;
    (void)host.setBoolean(solver, "solverEnabled", false, false);
    play(1, 5);
    for (int axis = 0; axis < 3; ++axis)
        EXPECT_NEAR(com(5).position[axis], rest[axis], 1e-9) << "axis " << axis;
    EXPECT_EQ(TmRegistry.get<Tumbra::RbdynConfigurationComponent>(character).frame, 5);
    for (const entity bone : bones)
        EXPECT_EQ(TmSceneGetOutputMatrix(bone, solver), TmSceneGetRestMatrix(bone, solver))
            << TmSceneGetName(bone);
}

/// A session whose loggers write into `out`, the "Solver" one at every level.
class SolverLog : public SolverSession {
protected:
    void SetUp() override {
        Tumbra::setLoggingOutStream(&out);
        SolverSession::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_EQ(Tumbra::Logging::setLevel(TmLoggingLevel::kTrace, TmLoggingName::kSolver),
                  TmStatus::kSuccess);
    }
    void TearDown() override {
        SolverSession::TearDown();
        Tumbra::setLoggingOutStream(&std::cout);
    }

    std::ostringstream out;
};

TEST_F(SolverLog, AModelThatCannotBeBuiltIsLoggedAtTheStartState) {
    struct Case {
        const char* name;
        int markers;  ///< of the character added
        bool logged;
    };
    const std::string line =
        "[Solver] [debug] RBDynSystem::reset(" + Tumbra::Scene::describe(solver) + ") failed";
    for (const Case c : {Case{"a character with a root marker", 1, false},
                         Case{"and one without markers", 0, true}}) {
        out.str("");
        const entity character = host.member(TmArchetype::kCharacter, c.name, solver, solver);
        for (int i = 0; i < c.markers; ++i) {
            const entity bone = TmSceneCreate(TmArchetype::kMarker, "bone", Tumbra::ecs::null);
            (void)TmSceneAssign(bone, solver);
            (void)TmSceneAssign(bone, character);
        }
        host.show(solver, 0);
        EXPECT_EQ(out.str().find(line) != std::string::npos, c.logged) << c.name << "\n"
                                                                       << out.str();
    }
}

}  // namespace
