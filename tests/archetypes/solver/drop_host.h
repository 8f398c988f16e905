#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/api/hierarchy.h"
#include "core/api/lifecycle.h"
#include "core/api/samples.h"
#include "core/api/scene.h"
#include "core/api/scene_transforms.h"
#include "core/host/host_interface.h"
#include "core/math/transform.h"
#include "core/shared/mesh.h"

/// A host that owns its frame (24 per second, playback from 0): a frame is
/// shown by writing the solver's "currentTime" and reading its "startState",
/// as a host does before it reads output matrices.
class DropHost : public Tumbra::Host::Interface {
public:
    static constexpr double kRate = 24.0;  ///< frames per second

    std::string getName() override { return "Drop host"; }
    void setAbsoluteFrame(int frame) override { frame_ = frame; }
    int getAbsoluteFrame() override { return frame_; }
    void setRelativeFrame(int frame) override { frame_ = frame; }
    int getRelativeFrame() override { return frame_; }
    double getAbsoluteTime() const override { return frame_ / kRate; }

    /// The solver evaluated at the frame; the time lies half a frame in, so
    /// that truncation lands on the frame.
    void show(Tumbra::ecs::entity solver, int frame) {
        frame_ = frame;
        (void)setTime(solver, "currentTime", (frame + 0.5) / kRate, false);
        (void)getInteger(solver, "startState");
    }

    /// A member of the solver under it.
    Tumbra::ecs::entity member(TmArchetype archetype, const std::string& name,
                               Tumbra::ecs::entity solver, Tumbra::ecs::entity parent) {
        const Tumbra::ecs::entity e = TmSceneCreate(archetype, name, parent);
        (void)TmSceneSetParent(e, parent);
        (void)TmSceneAssign(e, solver);
        return e;
    }

    /// An environment ground: a square of half size `half` (cm) at height y.
    Tumbra::ecs::entity ground(Tumbra::ecs::entity solver, double half, double y) {
        const Tumbra::ecs::entity e = member(TmArchetype::kEnvironment, "ground", solver, solver);
        TmMesh mesh;
        for (const auto& [x, z] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}})
            mesh.vertices.emplace_back(x * half, y, z * half);
        mesh.indices = {0, 2, 1, 0, 3, 2};
        (void)setMesh(e, "inputGeometry", mesh, false);
        return e;
    }

    void place(Tumbra::ecs::entity marker, const Tumbra::Math::Vector3d& at) {
        (void)setMatrix(marker, "inputMatrix", Tumbra::Math::translationMatrix(at), false);
    }

private:
    int frame_ = 0;
};

/// A library started with a DropHost and one solver, shut down after.
class SolverSession : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(TmInit(&host, TmContextState::kIdle), TmStatus::kSuccess);
        solver = TmSceneCreate(TmArchetype::kSolver, "solver", Tumbra::ecs::null);
    }
    void TearDown() override { EXPECT_EQ(TmDestroy(), TmStatus::kSuccess); }

    DropHost host;
    Tumbra::ecs::entity solver{Tumbra::ecs::null};
};
