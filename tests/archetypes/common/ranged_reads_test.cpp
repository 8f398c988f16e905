#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <sstream>
#include <string>

#include "archetypes/common/ranged_reads.h"
#include "core/api/logging.h"
#include "core/components/cluster_pieces.h"
#include "core/components/drive_component.h"
#include "core/components/joint_animation.h"
#include "core/components/joint_component.h"
#include "core/components/kinematic_component.h"
#include "core/components/marker_ui_component.h"
#include "core/components/rest_component.h"
#include "core/components/rigid_component.h"
#include "core/components/solver_component.h"
#include "core/components/solver_ui_component.h"
#include "core/context/registry.h"
#include "core/math/projection.h"
#include "core/math/transform.h"
#include "tests/archetypes/cluster/cluster_meshes.h"
#include "tests/archetypes/solver/drop_host.h"

namespace {

using Tumbra::ecs::entity;
using Tumbra::Math::Vector3d;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(RangedReads, TheRuleKeepsTheRangeAndFallsBackWhereASideIsOpen) {
    struct Case {
        double value, lowest, highest, fallback, expected;
    };
    for (const Case c : {
             Case{5, 1, 16, 8, 5},            // inside
             Case{1e6, 1, 16, 8, 16},         // above the highest
             Case{-1, 0.01, kInf, 1, 0.01},   // below the lowest
             Case{kNaN, 1, 16, 8, 8},         // NaN: the default
             Case{kInf, 0, kInf, 3, 3},       // open side: the default
             Case{-kInf, 0, kInf, 3, 0},      // closed side: its bound
             Case{1e300, -kInf, kInf, 2, 2},  // beyond the float range
             Case{-3e38, -kInf, kInf, 2, -3e38},
         }) {
        EXPECT_EQ(Tumbra::Reads::clampToRange(c.value, c.lowest, c.highest, c.fallback), c.expected)
            << c.value << " in [" << c.lowest << ", " << c.highest << "]";
    }
}

/// A solver and a marker member; the log kept in `log`.
class HostileReads : public SolverSession {
protected:
    void SetUp() override {
        TmSetLoggingOutStream(&log);
        SolverSession::SetUp();
        marker = host.member(TmArchetype::kMarker, "hip", solver, solver);
        host.place(marker, {0, 100, 0});
        host.show(solver, 0);
    }
    void TearDown() override {
        SolverSession::TearDown();
        TmSetLoggingOutStream(&std::cout);
    }

    std::size_t said(const std::string& text) const {
        std::size_t n = 0;
        const std::string all = log.str();
        for (auto at = all.find(text); at != std::string::npos; at = all.find(text, at + 1)) ++n;
        return n;
    }

    std::ostringstream log;
    entity marker{Tumbra::ecs::null};
};

template <typename T>
const T& of(entity e) {
    return TmRegistry.get<T>(e);
}

// Each hostile value, written through the host's setter, reaches the
// components clamped into the schema's range or as the schema's default.
TEST_F(HostileReads, TheSimulationReadsHostileValuesInsideTheSchema) {
    struct Case {
        const char* what;
        std::function<void(DropHost&, entity, entity)> write;
        std::function<double(entity, entity)> read;
        double expected;
    };
    const Case cases[] = {
        {"substeps 10^6 (max 16)",
         [](DropHost& h, entity s, entity) { (void)h.setInteger(s, "substeps", 1000000, false); },
         [](entity s, entity) { return double(of<TmSolverComponent>(s).substeps); }, 16},
        {"positionIterations -3 (min 1)",
         [](DropHost& h, entity s, entity) {
             (void)h.setInteger(s, "positionIterations", -3, false);
         },
         [](entity s, entity) { return double(of<TmSolverComponent>(s).positionIterations); }, 1},
        {"airDensity NaN (default 0.1)",
         [](DropHost& h, entity s, entity) { (void)h.setScalar(s, "airDensity", kNaN, false); },
         [](entity s, entity) { return double(of<TmSolverComponent>(s).airDensity); }, 0.1f},
        {"blend inf (max 1)",
         [](DropHost& h, entity s, entity) { (void)h.setScalar(s, "blend", kInf, false); },
         [](entity s, entity) { return double(of<TmSolverComponent>(s).blend); }, 1},
        {"angularDriveStiffness -inf (min 0)",
         [](DropHost& h, entity s, entity) {
             (void)h.setScalar(s, "angularDriveStiffness", -kInf, false);
         },
         [](entity s, entity) { return double(of<TmSolverUIComponent>(s).angularDriveStiffness); },
         0},
        {"gravity 1e300 (no range: default -982)",
         [](DropHost& h, entity s, entity) {
             (void)h.setLinear3(s, "gravity", Vector3d(0, 1e300, 0), false);
         },
         [](entity s, entity) { return of<TmSolverComponent>(s).gravity.y; }, -982},
        {"solverType 99 (Strong)",
         [](DropHost& h, entity s, entity) { (void)h.setEnum(s, "solverType", 99, false); },
         [](entity s, entity) { return double(of<TmSolverComponent>(s).type); }, 1},
        {"mass -1 (min 0.01)",
         [](DropHost& h, entity, entity m) { (void)h.setScalar(m, "mass", -1, false); },
         [](entity, entity m) { return double(of<TmMarkerUIComponent>(m).mass); }, 0.01f},
        {"restitution NaN (no range: default 0.01)",
         [](DropHost& h, entity, entity m) { (void)h.setScalar(m, "restitution", kNaN, false); },
         [](entity, entity m) { return double(of<TmRigidComponent>(m).restitution); }, 0.01f},
        {"friction -0.5 (no range, but never below 0)",
         [](DropHost& h, entity, entity m) { (void)h.setScalar(m, "friction", -0.5, false); },
         [](entity, entity m) { return double(of<TmRigidComponent>(m).friction); }, 0},
        {"friction NaN (default 0.8)",
         [](DropHost& h, entity, entity m) { (void)h.setScalar(m, "friction", kNaN, false); },
         [](entity, entity m) { return double(of<TmRigidComponent>(m).friction); }, 0.8f},
        {"influence NaN (default 0.5)",
         [](DropHost& h, entity, entity m) { (void)h.setScalar(m, "influence", kNaN, false); },
         [](entity, entity m) { return double(of<TmJointAnimation>(m).influence); }, 0.5},
        {"inputMatrix of scale 0 keeps the last pose",
         [](DropHost& h, entity, entity m) {
             (void)h.setMatrix(m, "inputMatrix", Tumbra::Math::Matrix4d(0.0), false);
         },
         [](entity, entity m) { return of<TmKinematicComponent>(m).matrix[3][1]; }, 100},
    };
    for (const Case& c : cases) {
        c.write(host, solver, marker);
        ASSERT_NO_THROW(host.show(solver, 0)) << c.what;
        EXPECT_EQ(c.read(solver, marker), c.expected) << c.what;
    }
}

// Matrices and offsets the simulation takes, written non-finite through the
// host: each is said once and leaves its last usable value (an offset: the
// schema's default), and a few hundred frames on every pose is finite.
TEST_F(HostileReads, NonFiniteMatricesAndOffsetsLeaveTheLastUsableValue) {
    using Tumbra::Math::translationMatrix;
    const entity ground = host.ground(solver, 500, 0);
    (void)host.setMatrix(ground, "inputGeometryMatrix", translationMatrix(Vector3d(0, -5, 0)),
                         false);
    const entity knee = host.member(TmArchetype::kMarker, "knee", solver, solver);
    host.place(knee, {30, 100, 0});
    const entity pin = host.member(TmArchetype::kPinConstraint, "pin", solver, solver);
    ASSERT_EQ(TmSceneConnect(marker, "parentMarker", pin, "childMarker"), TmStatus::kSuccess);
    (void)host.setMatrix(pin, "targetMatrix", translationMatrix(Vector3d(0, 90, 0)), false);
    const entity distance = host.member(TmArchetype::kDistanceConstraint, "span", solver, solver);
    const auto number = [](entity e) { return int(Tumbra::ecs::to_integral(e)); };
    (void)host.setInteger(distance, "parentMarker", number(marker), false);
    (void)host.setInteger(distance, "childMarker", number(knee), false);
    (void)host.setLinear3(distance, "parentOffset", Vector3d(1, 2, 3), false);
    const entity stack = host.member(TmArchetype::kCluster, "stack", solver, solver);
    (void)host.setMesh(stack, "inputMesh", ClusterMeshes::cubeStack(10.0), false);
    (void)host.setMatrix(stack, "inputMatrix", translationMatrix(Vector3d(-100, 50, 0)), false);
    host.show(solver, 0);

    const Tumbra::Math::Matrix4d bad = Tumbra::Math::Matrix4d(1.0) * kNaN;
    struct Case {
        const char* property;
        std::function<void()> write;
        std::function<double()> read;
        double expected;
    };
    const Case cases[] = {
        {"\"inputMatrix\" is [nan", [&] { (void)host.setMatrix(stack, "inputMatrix", bad, false); },
         [&] { return of<TmKinematicComponent>(stack).matrix[3][1]; }, 50},
        {"\"targetMatrix\" is [nan", [&] { (void)host.setMatrix(pin, "targetMatrix", bad, false); },
         [&] { return of<TmDriveComponent>(pin).target[3][1]; }, 90},
        {"\"inputGeometryMatrix\" is [",
         [&] {
             (void)host.setMatrix(ground, "inputGeometryMatrix",
                                  translationMatrix(Vector3d(0, kInf, 0)), false);
         },
         [&] { return of<TmRestComponent>(ground).matrix[3][1]; }, -5},
        {"\"parentOffset\" is nan",
         [&] { (void)host.setLinear3(distance, "parentOffset", Vector3d(kNaN), false); },
         [&] { return of<TmJointComponent>(distance).parentFrame[3][1]; }, 0},
    };
    for (const Case& c : cases) c.write();
    host.show(solver, 0);
    for (const Case& c : cases) EXPECT_EQ(c.read(), c.expected) << c.property;
    for (int frame = 1; frame <= 300; ++frame) host.show(solver, frame);
    for (const Case& c : cases) EXPECT_EQ(said(c.property), 1u) << c.property << "\n" << log.str();
    for (const entity m : {marker, knee})
        EXPECT_TRUE(Tumbra::Math::isFinite(TmSceneGetOutputMatrix(m, solver))) << TmSceneGetName(m);
    const auto& pieces = of<TmClusterPieces>(stack);
    ASSERT_GT(pieces.count, 0u);
    for (const Tumbra::Math::Matrix4d& piece : pieces.matrices)
        EXPECT_TRUE(Tumbra::Math::isFinite(piece));
}

TEST_F(HostileReads, AReplacedValueIsSaidOncePerEntityPropertyAndValue) {
    (void)host.setInteger(solver, "substeps", 99, false);
    for (int frame = 0; frame <= 5; ++frame) host.show(solver, frame);
    (void)host.setInteger(solver, "substeps", 98, false);
    host.show(solver, 6);
    EXPECT_EQ(said("/solver <"), 2u) << log.str();
    EXPECT_EQ(said("\"substeps\" is 99, outside its range: read as 16"), 1u) << log.str();
    EXPECT_EQ(said("\"substeps\" is 98, outside its range: read as 16"), 1u) << log.str();
}

}  // namespace
