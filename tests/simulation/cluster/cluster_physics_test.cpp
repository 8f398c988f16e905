#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <vector>

#include "cluster_physics_fixture.h"
#include "core/components/change_flags.h"
#include "core/math/transform.h"
#include "scene/archetype/archetype_registry.h"
#include "simulation/bullet/cluster/cluster_internals.h"

namespace {

using ClusterMeshes::addBox;
using Tumbra::Math::Vector3d;
namespace cluster = Tumbra::cluster;

using ClusterPhysics = ClusterPhysicsFixture;
using Tumbra::PxClusterState;
using Tumbra::TmSimulationSample;

/// Two unit cubes side by side along x.
TmMesh twoCubes() {
    TmMesh mesh;
    addBox(mesh, Vector3d(-0.5, 0, 0), Vector3d(0.5));
    addBox(mesh, Vector3d(0.5, 0, 0), Vector3d(0.5));
    return mesh;
}

std::uint32_t word2(const Tumbra::Physics::Body& body) {
    return body.shapes().record(0).simulationFilter.word2;
}

TEST_F(ClusterPhysics, EveryPieceGetsABodyAndTouchingPiecesGlue) {
    const entity e = cluster(ClusterMeshes::cubeStack(1.0), 1.0, TmBreakMethod::kForce);
    reset();
    PxClusterState& built = state(e);
    ASSERT_EQ(built.actors.size(), 8u);
    EXPECT_EQ(built.materials.size(), 8u);
    EXPECT_EQ(built.joints.size(), 28u) << "every two of the eight cubes touch";
    EXPECT_EQ(scene().bodies().size(), 8u);
    EXPECT_EQ(scene().joints(), 28);
    const auto& pieces = get<TmClusterPieces>(e);
    const std::uint32_t base = Tumbra::ecs::to_index(e) * 65537u;
    for (std::size_t i = 0; i < 8; ++i) {
        ASSERT_TRUE(built.actors[i]) << i;
        EXPECT_NEAR(built.actors[i]->mass(), 1.0, 1e-6) << "a unit cube at density 1, piece " << i;
        EXPECT_EQ(word2(*built.actors[i]), base + 1) << "one glued chunk, piece " << i;
        EXPECT_FALSE(pieces.hulls[i].vertices.empty()) << i;
        EXPECT_FALSE(pieces.meshes[i].convexIndices.empty()) << i;
        EXPECT_TRUE(Tumbra::Testing::near(pieces.centersOfMass[i], Vector3d(0.0), 1e-6)) << i;
        const btVector3 at = built.actors[i]->pose().getOrigin();
        EXPECT_TRUE(Tumbra::Testing::near(Tumbra::Physics::toTm(at), pieces.centroids[i], 1e-9))
            << i;
    }
    EXPECT_FALSE(get<TmMeshChangedComponent>(e).physics);
    EXPECT_EQ(brokenCount(e), 0u);
    // Contact stiffness 1 and damping 1 of the solver's factors (10000, 1000),
    // as accelerations: times the 1 kg.
    const btRigidBody& rigid = built.actors[0]->rigid();
    EXPECT_DOUBLE_EQ(rigid.getFriction(), 0.6f);
    EXPECT_TRUE(rigid.getCollisionFlags() & btCollisionObject::CF_HAS_CONTACT_STIFFNESS_DAMPING);
    EXPECT_NEAR(rigid.getContactStiffness(), 10000.0, 1e-6);
    EXPECT_NEAR(rigid.getContactDamping(), 1000.0, 1e-6);

    // A rebuild cooks from the cached hull, whatever the piece mesh says now.
    const std::vector<Vector3d> cached = pieces.hulls[3].vertices;
    for (Vector3d& v : get<TmClusterPieces>(e).meshes[3].vertices) v *= 2.0;
    reset();
    EXPECT_EQ(pieces.hulls[3].vertices, cached);
    EXPECT_NEAR(state(e).actors[3]->mass(), 1.0, 1e-6);

    const Tumbra::TmArchetypeBase* object =
        TmGlobals->get<Tumbra::TmArchetypeRegistry>().get(TmArchetype::kCluster);
    EXPECT_EQ(object->preDestructor(e), TmStatus::kSuccess);
    EXPECT_TRUE(scene().bodies().empty());
    EXPECT_EQ(scene().joints(), 0);
}

TEST_F(ClusterPhysics, NoGlueLeavesEveryPieceLooseAndColliding) {
    const entity e = cluster(ClusterMeshes::cubeStack(1.0), 0.0, TmBreakMethod::kForce);
    reset();
    EXPECT_EQ(get<TmClusterConstraints>(e).count, 0u);
    EXPECT_TRUE(state(e).joints.empty());
    for (const auto& body : state(e).actors) EXPECT_EQ(word2(*body), 0u);
}

TEST_F(ClusterPhysics, WithoutSelfCollisionNoTwoPiecesTouch) {
    const entity e = make(TmArchetype::kCluster, "apart");
    ASSERT_EQ(TmStatus::kSuccess, Tumbra::Scene::assign(e, solver));
    block(e).setMesh("inputMesh", ClusterMeshes::cubeStack(1.0));
    block(e).setBoolean("selfCollide", false);
    Tumbra::TmCluster::computeStartState(e, host);
    reset();
    for (const auto& body : state(e).actors)
        EXPECT_EQ(word2(*body), Tumbra::ecs::to_index(e) * 65537u + 1u);
}

/// The break limits of the Force method at a scene scale.
struct LimitCase {
    const char* name;
    float sceneScale;
    float strength;
    float force, torque;
};

TEST_F(ClusterPhysics, TheForceMethodScalesItsLimitsByWeight) {
    const entity e = cluster(twoCubes(), 1.0, TmBreakMethod::kForce);
    reset();
    // F = strength x |g| x (ma + mb) / max(s, 0.001); arms 0.5 + 0.5 times s.
    const std::vector<LimitCase> cases = {
        {"scale 1", 1.0f, 1.0f, 19.64f, 19.64f},
        {"scale 2", 2.0f, 3.0f, 29.46f, 58.92f},
        {"scale 0 divides by 0.001", 0.0f, 1.0f, 19640.0f, 19.64f},
        {"strength 0 never breaks", 1.0f, 0.0f, FLT_MAX, FLT_MAX},
    };
    for (const LimitCase& c : cases) {
        get<TmSolverComponent>(solver).sceneScale = c.sceneScale;
        auto& glue = get<TmClusterConstraints>(e);
        glue.forceStrength[0] = glue.torqueStrength[0] = c.strength;
        const cluster::BreakLimits limits = cluster::breakLimits(e, solver, 0, 1.0, 1.0);
        EXPECT_FLOAT_EQ(limits.force, c.force) << c.name;
        EXPECT_FLOAT_EQ(limits.torque, c.torque) << c.name;
    }
    auto& glue = get<TmClusterConstraints>(e);
    glue.forceStrength[0] = 1.0f;
    glue.torqueStrength[0] = 0.0f;
    EXPECT_EQ(cluster::breakLimits(e, solver, 0, 1.0, 1.0).torque, FLT_MAX);
}

/// Pulls the two cubes apart with ±f along x before every step.
auto pullApart(const PxClusterState& pieces, double f) {
    return [&pieces, f](int) {
        pieces.actors[0]->rigid().applyCentralForce(btVector3(-f, 0, 0));
        pieces.actors[1]->rigid().applyCentralForce(btVector3(f, 0, 0));
    };
}

/// A load as a share of the break force, and the substep the glue breaks in.
struct LoadCase {
    const char* name;
    TmBreakMethod method;
    double load;   ///< times F
    int breaksAt;  ///< -1: holds the whole frame
};

TEST_F(ClusterPhysics, GlueBreaksWhenItsLoadReachesTheLimit) {
    const std::vector<LoadCase> cases = {
        {"impulse, just below F", TmBreakMethod::kImpulse, 0.95, -1},
        {"impulse, 2.5 F: the sum reaches F x T in the second substep", TmBreakMethod::kImpulse,
         2.5, 1},
        {"impulse, 1.2 F: in the fourth", TmBreakMethod::kImpulse, 1.2, 3},
        {"force, 0.8 F", TmBreakMethod::kForce, 0.8, -1},
        {"force, 1.2 F: at once", TmBreakMethod::kForce, 1.2, 0},
    };
    for (const LoadCase& c : cases) {
        const entity e = cluster(twoCubes(), 1.0, c.method);
        reset();
        const double F = 1.0 * 9.82 * 2.0;
        int brokeAt = -1;
        frame(4, [&](int i) {
            if (brokeAt < 0 && brokenCount(e) > 0) brokeAt = i - 1;
            pullApart(state(e), c.load * F)(i);
        });
        if (brokeAt < 0 && brokenCount(e) > 0) brokeAt = 3;
        EXPECT_EQ(brokeAt, c.breaksAt) << c.name;
        EXPECT_EQ(state(e).joints[0]->constraint().isDisabled(), c.breaksAt >= 0) << c.name;
        EXPECT_EQ(word2(*state(e).actors[0]), c.breaksAt >= 0 ? 0u : word2(*state(e).actors[1]))
            << c.name << ": broken pieces may touch";
        TmRegistry.destroy(e);
    }
}

TEST_F(ClusterPhysics, TurningKinematicHealsAllGlue) {
    const entity e = cluster(twoCubes(), 1.0, TmBreakMethod::kImpulse);
    reset();
    frame(4, pullApart(state(e), 40.0));
    ASSERT_EQ(brokenCount(e), 1u);
    get<TmRigidComponent>(e).kinematic = true;
    cluster::updateComponents(solver);
    EXPECT_EQ(brokenCount(e), 0u);
    ASSERT_TRUE(state(e).joints[0]);
    EXPECT_FALSE(state(e).joints[0]->constraint().isDisabled());
    EXPECT_TRUE(state(e).actors[0]->isKinematic());
    EXPECT_TRUE(state(e).kinematic);
    get<TmRigidComponent>(e).kinematic = false;
    state(e).actors[1]->putToSleep();
    cluster::updateComponents(solver);
    EXPECT_FALSE(state(e).actors[1]->isKinematic());
    EXPECT_FALSE(state(e).actors[1]->isSleeping()) << "woken as it turns dynamic";
}

TEST_F(ClusterPhysics, RestoringAFrameSetsTheGlueAsRecorded) {
    const entity e = cluster(twoCubes(), 1.0, TmBreakMethod::kImpulse);
    reset();
    const TmSimulationSample before = frame(4);
    const Tumbra::Physics::Joint* intact = state(e).joints[0].get();
    cluster::restore(solver, before);
    EXPECT_EQ(state(e).joints[0].get(), intact) << "live joints agree: kept";

    const TmSimulationSample after = frame(4, pullApart(state(e), 40.0));
    ASSERT_EQ(brokenCount(e), 1u);
    TmSimulationSample start;
    cluster::updateInitialState(solver, start);
    ASSERT_EQ(brokenCount(e), 0u);
    cluster::restore(solver, after);
    EXPECT_EQ(get<TmClusterConstraints>(e).broken, std::vector<bool>{true});
    ASSERT_TRUE(state(e).joints[0]);
    EXPECT_TRUE(state(e).joints[0]->constraint().isDisabled()) << "recreated broken";
    EXPECT_TRUE(state(e).joints[0]->constraint().isCollisionEnabled());
    EXPECT_EQ(word2(*state(e).actors[0]), 0u) << "loose pieces collide";

    cluster::restore(solver, before);
    EXPECT_EQ(brokenCount(e), 0u);
    ASSERT_TRUE(state(e).joints[0]);
    EXPECT_FALSE(state(e).joints[0]->constraint().isDisabled()) << "recreated unbroken";
    EXPECT_TRUE(Tumbra::Testing::near(Tumbra::Physics::toTm(state(e).actors[1]->pose().getOrigin()),
                                      Vector3d(0.5, 0, 0), 1e-9));
}

}  // namespace
