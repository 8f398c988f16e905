#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "cluster_physics_fixture.h"
#include "core/components/contact_point_info.h"
#include "core/math/transform.h"

namespace {

using ClusterMeshes::addBox;
using Tumbra::PxClusterState;
using Tumbra::TmSimulationSample;
using Tumbra::Math::Matrix4d;
using Tumbra::Math::Vector3d;
namespace cluster = Tumbra::cluster;

using ClusterFrames = ClusterPhysicsFixture;

TmMesh twoCubes() {
    TmMesh mesh;
    addBox(mesh, Vector3d(-0.5, 0, 0), Vector3d(0.5));
    addBox(mesh, Vector3d(0.5, 0, 0), Vector3d(0.5));
    return mesh;
}

Vector3d origin(const Tumbra::Physics::Body& body) {
    return Tumbra::Physics::toTm(body.pose().getOrigin());
}

TEST_F(ClusterFrames, TheStartStateRestsThePiecesWithAllTheirGlue) {
    const entity e = cluster(twoCubes(), 1.0, TmBreakMethod::kImpulse);
    reset();
    frame(4, [&](int) {
        state(e).actors[0]->rigid().applyCentralForce(btVector3(-60, 0, 0));
        state(e).actors[1]->rigid().applyCentralForce(btVector3(60, 0, 0));
    });
    frame();
    ASSERT_EQ(brokenCount(e), 1u);
    ASSERT_GT(origin(*state(e).actors[1]).x, 0.5 + 1e-3) << "pulled away";
    get<std::vector<TmContactPointInfo>>(e).emplace_back();

    TmSimulationSample sample;
    cluster::updateInitialState(solver, sample);
    EXPECT_EQ(brokenCount(e), 0u);
    EXPECT_FALSE(state(e).joints[0]->constraint().isDisabled());
    const auto& pieces = get<TmClusterPieces>(e);
    const auto& entry = sample.clusterTransforms.at(e);
    EXPECT_EQ(entry.brokenConstraints, std::vector<bool>{false});
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(Tumbra::Testing::near(origin(*state(e).actors[i]), pieces.centroids[i], 1e-9))
            << i;
        EXPECT_TRUE(state(e).actors[i]->isSleeping()) << i;
        EXPECT_EQ(pieces.matrices[i], pieces.restMatrices[i]) << i;
        EXPECT_EQ(entry.transforms[i].matrix, pieces.restMatrices[i]) << i;
    }
    EXPECT_TRUE(get<std::vector<TmContactPointInfo>>(e).empty());
    EXPECT_TRUE(sample.contacts.at(e).empty());
}

// A sample copied from the one before keeps sharing its cluster maps while
// no piece moved; a moving piece is recorded in the new sample alone.
TEST_F(ClusterFrames, ASampleSharesWhatNoPieceChanged) {
    const entity e = cluster(twoCubes(), 1.0, TmBreakMethod::kImpulse);
    reset();
    TmSimulationSample first;
    cluster::writeToSample(solver, first);
    TmSimulationSample second = first;
    cluster::writeToSample(solver, second);
    EXPECT_EQ(std::as_const(second.clusterTransforms).begin(),
              std::as_const(first.clusterTransforms).begin());
    EXPECT_EQ(std::as_const(second.contacts).begin(), std::as_const(first.contacts).begin());

    state(e).actors[1]->rigid().setLinearVelocity(btVector3(0, 4, 0));
    TmSimulationSample third = second;
    cluster::writeToSample(solver, third);
    EXPECT_EQ(third.clusterTransforms.at(e).transforms[1].linearVelocity.y, 4.0);
    EXPECT_EQ(second.clusterTransforms.at(e).transforms[1].linearVelocity.y, 0.0);
}

TEST_F(ClusterFrames, SamplesAreInSceneUnitsAtAnySceneScale) {
    get<TmSolverComponent>(solver).sceneScale = 2.0f;
    const entity e = cluster(twoCubes(), 1.0, TmBreakMethod::kImpulse);
    reset();
    EXPECT_TRUE(Tumbra::Testing::near(origin(*state(e).actors[1]), Vector3d(1.0, 0, 0), 1e-9))
        << "twice the scene's units";
    EXPECT_NEAR(state(e).actors[1]->mass(), 8.0, 1e-6) << "a cube of edge 2 at density 1";
    state(e).actors[1]->rigid().setLinearVelocity(btVector3(0, 4, 0));
    const TmSimulationSample sample = frame();
    const auto& moved = sample.clusterTransforms.at(e).transforms;
    EXPECT_GT(Tumbra::Math::translation(moved[1].matrix).y, 0.0);
    EXPECT_TRUE(Tumbra::Testing::near(Tumbra::Math::translation(moved[1].matrix) * 2.0,
                                      origin(*state(e).actors[1]), 1e-9));
    EXPECT_GT(moved[1].linearVelocity.y, 0.0) << "velocities as the physics has them";

    get<TmSolverComponent>(solver).sceneScale = 0.0f;
    reset();
    const PxClusterState& none = state(e);
    EXPECT_EQ(none.materials.size(), 2u);
    for (const auto& body : none.actors) EXPECT_FALSE(body) << "no shape has size 0";
    const TmSimulationSample empty = frame();
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(empty.clusterTransforms.at(e).transforms[i].matrix,
                  get<TmClusterPieces>(e).matrices[i]);
        EXPECT_EQ(empty.clusterTransforms.at(e).transforms[i].linearVelocity, Vector3d(0.0));
    }
}

TEST_F(ClusterFrames, APieceWithoutAHullGetsNoBodyAndNoGlue) {
    TmMesh mesh;
    addBox(mesh, Vector3d(-0.5, 0, 0), Vector3d(0.5));
    // A flat square touching the cube's +x face: no volume to cook.
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), {Vector3d(0, -0.5, -0.5), Vector3d(0, 0.5, -0.5),
                                               Vector3d(0, -0.5, 0.5), Vector3d(0, 0.5, 0.5)});
    mesh.indices.insert(mesh.indices.end(),
                        {base, base + 1, base + 2, base + 1, base + 3, base + 2});
    const entity e = cluster(mesh, 1.0, TmBreakMethod::kForce);
    reset();
    const PxClusterState& built = state(e);
    ASSERT_EQ(built.actors.size(), 2u);
    EXPECT_TRUE(built.actors[0]);
    EXPECT_FALSE(built.actors[1]);
    EXPECT_EQ(built.materials.size(), 2u);
    EXPECT_EQ(get<TmClusterConstraints>(e).count, 0u) << "a piece without a hull glues nothing";
    EXPECT_TRUE(get<TmClusterPieces>(e).hulls[1].vertices.empty());
    const TmSimulationSample sample = frame();
    EXPECT_EQ(sample.clusterTransforms.at(e).transforms[1].matrix,
              get<TmClusterPieces>(e).restMatrices[1]);
}

TEST_F(ClusterFrames, AKinematicClusterFollowsItsAnimation) {
    const entity e = make(TmArchetype::kCluster, "animated");
    ASSERT_EQ(TmStatus::kSuccess, Tumbra::Scene::assign(e, solver));
    block(e).setMesh("inputMesh", twoCubes());
    block(e).setBoolean("kinematic", true);
    Tumbra::TmCluster::computeStartState(e, host);
    reset();
    gravityOn();
    ASSERT_TRUE(state(e).actors[0]->isKinematic());

    Tumbra::TmAnimationSample animation;
    animation.rigids[e].kinematic = true;
    auto& targets = animation.clusterTransforms[e].transforms;
    targets.resize(2);
    for (std::size_t i = 0; i < 2; ++i)
        targets[i].matrix = Tumbra::Math::translationMatrix(get<TmClusterPieces>(e).centroids[i] +
                                                            Vector3d(0, 1, 0));
    frame(4, [&](int) { cluster::updateAnimated(solver, animation); });
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_TRUE(Tumbra::Testing::near(origin(*state(e).actors[i]),
                                          Tumbra::Math::translation(targets[i].matrix), 1e-9))
            << i;

    animation.rigids[e].kinematic = false;
    targets[0].matrix = Matrix4d(1.0);
    frame(4, [&](int) { cluster::updateAnimated(solver, animation); });
    EXPECT_TRUE(Tumbra::Testing::near(
        origin(*state(e).actors[0]),
        Tumbra::Math::translation(targets[1].matrix) - Vector3d(1, 0, 0), 1e-9))
        << "a sample that is not kinematic moves nothing";
}

TEST_F(ClusterFrames, ADisabledClusterStopsSimulating) {
    const entity e = cluster(twoCubes(), 1.0, TmBreakMethod::kForce);
    reset();
    gravityOn();
    EXPECT_EQ(host.setBoolean(e, "enabled", false, false), TmStatus::kSuccess);
    for (int f = 0; f < 5; ++f) scene().world().stepSimulation(0.01, 0, 0.01);
    EXPECT_EQ(origin(*state(e).actors[0]).y, 0.0) << "held";
    EXPECT_EQ(host.setBoolean(e, "enabled", true, false), TmStatus::kSuccess);
    for (int f = 0; f < 5; ++f) scene().world().stepSimulation(0.01, 0, 0.01);
    EXPECT_LT(origin(*state(e).actors[0]).y, -1e-3) << "falls again";
}

}  // namespace
