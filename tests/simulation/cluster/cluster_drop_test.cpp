#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "cluster_physics_fixture.h"
#include "core/math/rotation.h"
#include "core/math/transform.h"

namespace {

using Tumbra::Math::Vector3d;
namespace cluster = Tumbra::cluster;
using Tumbra::TmSimulationSample;

/// Eight glued cubes dropped onto a static ground, Force method.
class ClusterDrop : public ClusterPhysicsFixture {
protected:
    /// The stack's lowest face `height` above the ground.
    entity drop(double height) {
        const entity e = make(TmArchetype::kCluster, "stack");
        EXPECT_EQ(TmStatus::kSuccess, Tumbra::Scene::assign(e, solver));
        block(e).setMesh("inputMesh", ClusterMeshes::cubeStack(1.0));
        block(e).setScalar("glueStrength", kStrength);
        block(e).setEnum("breakMethod", 0);
        // Tilted, so that it lands on an edge rather than on four faces at once.
        // (A flat landing is a tie of four faces, which round-off decides.)
        const Tumbra::Math::Quaterniond tilt =
            glm::angleAxis(0.3, Tumbra::Math::normalize(Vector3d(1, 0, 0.5)));
        block(e).setMatrix("inputMatrix",
                           Tumbra::Math::translationMatrix(Vector3d(0, height + 1.8, 0)) *
                               Tumbra::Math::toMatrix(tilt));
        Tumbra::TmCluster::computeStartState(e, host);
        reset();
        const entity ground = environment("ground");
        box(ground, btVector3(50, 0.5, 50), btVector3(0, -0.5, 0));
        gravityOn();
        return e;
    }

    /// The greatest change of distance between any two piece centres since the rest pose.
    static double deformation(entity e) {
        const auto& pieces = get<TmClusterPieces>(e);
        double most = 0.0;
        for (std::size_t i = 0; i < pieces.count; ++i)
            for (std::size_t j = i + 1; j < pieces.count; ++j) {
                const double now =
                    Tumbra::Math::length(Tumbra::Math::translation(pieces.matrices[i]) -
                                         Tumbra::Math::translation(pieces.matrices[j]));
                const double rest = Tumbra::Math::length(pieces.centroids[i] - pieces.centroids[j]);
                most = std::max(most, std::abs(now - rest));
            }
        return most;
    }

    static constexpr double kStrength = 20.0;
};

TEST_F(ClusterDrop, ALowDropStaysWholeAndAHighOneBreaks) {
    const entity low = drop(0.05);
    for (int f = 0; f < 40; ++f) frame();
    EXPECT_EQ(brokenCount(low), 0u);
    EXPECT_LT(deformation(low), 0.01);
    const double bottom = Tumbra::Math::translation(get<TmClusterPieces>(low).matrices[0]).y;
    EXPECT_NEAR(bottom, 0.5, 0.05) << "resting on the ground";
    TmRegistry.destroy(low);

    const entity high = drop(30.0);
    for (int f = 0; f < 90; ++f) frame();
    EXPECT_GT(brokenCount(high), 0u);
    EXPECT_GT(deformation(high), 0.1) << "the pieces came apart";
}

TEST_F(ClusterDrop, RestoringAFrameBeforeTheBreakBreaksItAgainTheSameWay) {
    const entity e = drop(30.0);
    std::vector<TmSimulationSample> samples;
    int breakFrame = -1;
    for (int f = 0; f < 90 && breakFrame < 0; ++f) {
        samples.push_back(frame());
        if (brokenCount(e) > 0) breakFrame = f;
    }
    ASSERT_GT(breakFrame, 1);
    const std::vector<bool> broken = get<TmClusterConstraints>(e).broken;

    const int from = breakFrame - 3;
    cluster::restore(solver, samples[from]);
    EXPECT_EQ(brokenCount(e), 0u);
    int again = -1;
    for (int f = from + 1; f <= breakFrame + 1 && again < 0; ++f) {
        const TmSimulationSample redone = frame();
        for (std::size_t i = 0; f == from + 1 && i < 8; ++i)
            EXPECT_EQ(redone.clusterTransforms.at(e).transforms[i].matrix,
                      samples[f].clusterTransforms.at(e).transforms[i].matrix)
                << "piece " << i << " a frame after the restore";
        if (brokenCount(e) > 0) again = f;
    }
    EXPECT_EQ(again, breakFrame);
    EXPECT_EQ(get<TmClusterConstraints>(e).broken, broken) << "the same glue broke";
}

}  // namespace
