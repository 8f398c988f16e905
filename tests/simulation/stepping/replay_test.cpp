#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "archetypes/cluster/cluster.h"
#include "archetypes/cluster/cluster_meshes.h"
#include "core/components/cluster_constraints.h"
#include "core/components/joint_component.h"
#include "core/components/rigid_component.h"
#include "scene/connections/connections.h"
#include "simulation/stepping/stepping_fixture.h"
#include "simulation/world/cluster_state.h"

// A frame restored from before a break steps on as the straight run did, bit
// for bit, and breaks the same thing on the same frame.

namespace {

using Tumbra::ecs::entity;
namespace PhysXSystem = Tumbra::PhysXSystem;

/// What a frame left: the raw doubles of every body's transform and
/// velocities, and which joints and glue had broken.
struct FrameRecord {
    std::vector<std::uint64_t> raw;
    std::vector<bool> broken;

    friend bool operator==(const FrameRecord&, const FrameRecord&) = default;
};

void put(std::vector<std::uint64_t>& raw, const btVector3& v) {
    for (int i = 0; i < 3; ++i) raw.push_back(std::bit_cast<std::uint64_t>(v[i]));
}

void put(std::vector<std::uint64_t>& raw, const btRigidBody& rigid) {
    for (int row = 0; row < 3; ++row) put(raw, rigid.getWorldTransform().getBasis()[row]);
    put(raw, rigid.getWorldTransform().getOrigin());
    put(raw, rigid.getLinearVelocity());
    put(raw, rigid.getAngularVelocity());
}

class Replay : public SteppingFixture {
public:
    /// Two boxes of 10, one 2 above the other, welded by a fixed constraint
    /// that the landing breaks.
    void weldedPair() { weldedPairAt(40.0, 981.0); }

    /// The pair dropped from 5000 at a hundred times the gravity: it arrives
    /// at 31000 units/s, 160 units a substep, and only continuous collision
    /// stops it at the ground.
    void sweptPair() {
        weldedPairAt(5000.0, 98100.0);
        TmRegistry.get<TmSolverComponent>(solver).enableCCD = true;
        for (const entity box : markers) TmRegistry.get<TmRigidComponent>(box).enableCCD = true;
    }

    void weldedPairAt(double height, double gravity) {
        const entity lower = link("lower", Vector3d(0, height, 0), Vector3d(10));
        const entity upper = link("upper", Vector3d(0, height + 12, 0), Vector3d(10));
        for (const entity box : {lower, upper})
            TmRegistry.get<TmJointComponent>(box).child = Tumbra::ecs::null;
        weld = make(TmArchetype::kFixedConstraint, "weld");
        ASSERT_EQ(TmStatus::kSuccess, Tumbra::Scene::assign(weld, solver));
        ASSERT_EQ(TmStatus::kSuccess,
                  Tumbra::Scene::connect(lower, "parentMarker", weld, "parentMarker"));
        ASSERT_EQ(TmStatus::kSuccess,
                  Tumbra::Scene::connect(upper, "parentMarker", weld, "childMarker"));
        ASSERT_EQ(host.getInteger(weld, "startState"), 0);
        TmRegistry.get<TmJointComponent>(weld).breakForce = 20.0f;
        TmRegistry.get<TmSolverComponent>(solver).gravity = {0.0, -gravity, 0.0};
        ground("ground", 500.0);
    }

    /// Eight glued unit cubes dropped level from 30 above the ground, the
    /// units' gravity 9.82: they land on four faces at once, a tie that
    /// round-off decides.
    void levelStack() {
        stack = make(TmArchetype::kCluster, "stack");
        ASSERT_EQ(TmStatus::kSuccess, Tumbra::Scene::assign(stack, solver));
        block(stack).setMesh("inputMesh", ClusterMeshes::cubeStack(1.0));
        block(stack).setScalar("glueStrength", 20.0);
        block(stack).setEnum("breakMethod", 0);
        block(stack).setMatrix("inputMatrix", at(Vector3d(0, 31.0, 0)));
        Tumbra::TmCluster::computeStartState(stack, host);
        TmRegistry.get<TmSolverComponent>(solver).gravity = {0.0, -9.82, 0.0};
        ground("ground", 50.0);
    }

protected:
    FrameRecord record() const {
        FrameRecord r;
        for (const entity marker : markers) put(r.raw, body(marker).rigid());
        if (TmRegistry.valid(weld))
            r.broken.push_back(TmRegistry.get<TmJointComponent>(weld).broken);
        if (TmRegistry.valid(stack)) {
            for (const auto& actor : TmRegistry.get<Tumbra::PxClusterState>(stack).actors)
                if (actor) put(r.raw, actor->rigid());
            const std::vector<bool>& glue = TmRegistry.get<TmClusterConstraints>(stack).broken;
            r.broken.insert(r.broken.end(), glue.begin(), glue.end());
        }
        return r;
    }

    static bool anyBroken(const FrameRecord& r) {
        return std::find(r.broken.begin(), r.broken.end(), true) != r.broken.end();
    }

    /// Runs to `last`, restores three frames before the first break and runs
    /// to `last` again: every frame as the straight run had it.
    void expectExactReplay(int last) {
        start();
        std::vector<FrameRecord> straight(1, record());
        int breakFrame = -1;
        for (int frame = 1; frame <= last; ++frame) {
            run(frame, frame);
            straight.push_back(record());
            if (breakFrame < 0 && anyBroken(straight.back())) breakFrame = frame;
        }
        ASSERT_GT(breakFrame, 3) << "it breaks, after a few frames";
        ASSERT_LT(breakFrame, last - 3);

        const int from = breakFrame - 3;
        PhysXSystem::restore(solver, from);
        EXPECT_FALSE(anyBroken(record())) << "the restored frame is whole";
        for (int frame = from + 1; frame <= last; ++frame) {
            run(frame, frame);
            ASSERT_EQ(record(), straight[static_cast<std::size_t>(frame)])
                << "frame " << frame << " differs from the straight run (break at " << breakFrame
                << ")";
        }
    }

    entity weld = Tumbra::ecs::null;
    entity stack = Tumbra::ecs::null;
};

/// A scene that breaks, and the frame its run goes to.
struct Breaking {
    const char* name;
    void (Replay::*build)();
    int last;
};

class ReplayOf : public Replay, public ::testing::WithParamInterface<Breaking> {};

TEST_P(ReplayOf, ARestoreBeforeTheBreakBreaksTheSameWayOnTheSameFrame) {
    (this->*GetParam().build)();
    expectExactReplay(GetParam().last);
}

// A joint that broke after the restored frame comes back and breaks again,
// also when continuous collision stopped its fall; a cluster landing level, on four faces at once, breaks the same glue.
INSTANTIATE_TEST_SUITE_P(Breaks, ReplayOf,
                         ::testing::Values(Breaking{"WeldedPair", &Replay::weldedPair, 40},
                                           Breaking{"SweptPair", &Replay::sweptPair, 40},
                                           Breaking{"LevelCluster", &Replay::levelStack, 110}),
                         [](const ::testing::TestParamInfo<Breaking>& info) {
                             return info.param.name;
                         });

}  // namespace
