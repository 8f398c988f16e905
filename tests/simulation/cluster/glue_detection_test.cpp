#include <gtest/gtest.h>

#include <cfloat>
#include <vector>

#include "core/components/cluster_constraints.h"
#include "core/components/cluster_pieces.h"
#include "core/math/transform.h"
#include "simulation/bullet/cluster/cluster_internals.h"
#include "simulation/simulation_test_util.h"
#include "simulation/world/cluster_physics.h"

namespace {

using Tumbra::Math::Matrix4d;
using Tumbra::Math::Vector3d;
namespace cluster = Tumbra::cluster;

/// Pieces whose hulls are the given vertex lists, each piece's own origin at
/// its centroid.
TmClusterPieces piecesOf(const std::vector<std::vector<Vector3d>>& hulls,
                         const std::vector<Vector3d>& centroids) {
    TmClusterPieces pieces;
    pieces.count = hulls.size();
    for (std::size_t i = 0; i < hulls.size(); ++i) {
        pieces.hulls.push_back({hulls[i]});
        pieces.centroids.push_back(centroids[i]);
        pieces.restMatrices.push_back(Tumbra::Math::translationMatrix(centroids[i]));
    }
    return pieces;
}

TmClusterConstraints glueOf(float strength, float distance) {
    TmClusterConstraints glue;
    glue.glueStrength = strength;
    glue.glueDistance = distance;
    return glue;
}

Vector3d column(const Matrix4d& m, int i) {
    return Vector3d(m[i]);
}

/// Two unit cubes side by side along x, touching face to face.
TmClusterPieces twoCubes(double gap) {
    const std::vector<Vector3d> cube = Tumbra::Testing::boxCorners(Vector3d(0.5));
    return piecesOf({cube, cube}, {Vector3d(0.0), Vector3d(1.0 + gap, 0, 0)});
}

TEST(ClusterGlue, FacingCubesGetOneConstraintAtTheFaceCentre) {
    TmClusterConstraints glue = glueOf(2.0f, 0.01f);
    cluster::detectGlue(twoCubes(0.0), glue);
    ASSERT_EQ(glue.count, 1u);
    EXPECT_EQ(glue.pieceA[0], 0u);
    EXPECT_EQ(glue.pieceB[0], 1u);
    EXPECT_EQ(glue.forceStrength[0], 2.0f);
    EXPECT_EQ(glue.torqueStrength[0], 2.0f);
    EXPECT_EQ(glue.broken, std::vector<bool>{false});
    const Matrix4d& frame = glue.frames[0];
    EXPECT_TRUE(Tumbra::Testing::near(column(frame, 3), Vector3d(0.5, 0, 0), 1e-12));
    EXPECT_TRUE(Tumbra::Testing::near(column(frame, 0), Vector3d(1, 0, 0), 1e-12));
    EXPECT_NEAR(Tumbra::Math::dot(Tumbra::Math::cross(column(frame, 0), column(frame, 1)),
                                  column(frame, 2)),
                1.0, 1e-12)
        << "a right-handed frame";
}

/// Pieces, settings, and the glue they must give.
struct GlueCase {
    const char* name;
    TmClusterPieces pieces;
    float strength, distance;
    std::size_t count;
    Vector3d anchor, x, y;
};

TEST(ClusterGlue, TheGlueFollowsDistanceStrengthAndGeometry) {
    const std::vector<Vector3d> tip = {Vector3d(0.0), Vector3d(-1, 0, 0), Vector3d(0, -1, 0),
                                       Vector3d(0, 0, -1)};
    const std::vector<Vector3d> other = {Vector3d(0.0), Vector3d(1, 0, 0), Vector3d(0, 1, 0),
                                         Vector3d(0, 0, 1)};
    const std::vector<Vector3d> below = {Vector3d(0, 0, 1), Vector3d(-1, 0, 0), Vector3d(0, -1, 0),
                                         Vector3d(0.0)};
    const std::vector<Vector3d> above = {Vector3d(0, 0, -1), Vector3d(1, 0, 0), Vector3d(0, 1, 0),
                                         Vector3d(0.0)};
    const std::vector<GlueCase> cases = {
        {"strength 0 glues nothing", twoCubes(0.0), 0.0f, 0.01f, 0, {}, {}, {}},
        {"a gap beyond the distance", twoCubes(0.02), 1.0f, 0.01f, 0, {}, {}, {}},
        {"a gap within the distance", twoCubes(0.02), 1.0f, 0.05f, 1, Vector3d(0.51, 0, 0),
         Vector3d(1, 0, 0), Vector3d(0.0)},
        {"distance 0 glues coincident vertices", twoCubes(0.0), 1.0f, 0.0f, 1, Vector3d(0.5, 0, 0),
         Vector3d(1, 0, 0), Vector3d(0.0)},
        {"coincident centroids, one shared vertex: x (1, 0, 0), y from the fallback",
         piecesOf({tip, other}, {Vector3d(0.0), Vector3d(0.0)}), 1.0f, 0.01f, 1, Vector3d(0.0),
         Vector3d(1, 0, 0), Vector3d(0, 0, -1)},
        {"one shared vertex between pieces apart along z",
         piecesOf({below, above}, {Vector3d(0, 0, -1), Vector3d(0, 0, 1)}), 1.0f, 0.01f, 1,
         Vector3d(0.0), Vector3d(0, 0, 1), Vector3d(1, 0, 0)},
    };
    for (const GlueCase& c : cases) {
        TmClusterConstraints glue = glueOf(c.strength, c.distance);
        cluster::detectGlue(c.pieces, glue);
        ASSERT_EQ(glue.count, c.count) << c.name;
        EXPECT_EQ(glue.pieceA.size(), c.count) << c.name;
        if (c.count == 0) continue;
        EXPECT_TRUE(Tumbra::Testing::near(column(glue.frames[0], 3), c.anchor, 1e-12)) << c.name;
        EXPECT_TRUE(Tumbra::Testing::near(column(glue.frames[0], 0), c.x, 1e-12)) << c.name;
        if (c.y != Vector3d(0.0)) {
            EXPECT_TRUE(Tumbra::Testing::near(column(glue.frames[0], 1), c.y, 1e-12)) << c.name;
        }
    }
}

TEST(ClusterGlue, EightCubesGlueTheirTwelveFacesAndEdgePairsInAFixedOrder) {
    std::vector<std::vector<Vector3d>> hulls;
    std::vector<Vector3d> centroids;
    for (int i = 0; i != 8; ++i) {
        hulls.push_back(Tumbra::Testing::boxCorners(Vector3d(0.5)));
        centroids.emplace_back(i & 1 ? 0.5 : -0.5, i & 2 ? 0.5 : -0.5, i & 4 ? 0.5 : -0.5);
    }
    TmClusterConstraints glue = glueOf(1.0f, 0.01f);
    cluster::detectGlue(piecesOf(hulls, centroids), glue);
    // 12 face pairs, 12 edge pairs, 4 corner pairs: every pair of the 8 touches.
    ASSERT_EQ(glue.count, 28u);
    for (std::size_t k = 0; k < glue.count; ++k) {
        EXPECT_LT(glue.pieceA[k], glue.pieceB[k]) << k;
        if (k > 0) {
            EXPECT_TRUE(std::pair(glue.pieceA[k - 1], glue.pieceB[k - 1]) <
                        std::pair(glue.pieceA[k], glue.pieceB[k]))
                << k;
        }
    }
    TmClusterConstraints again = glueOf(1.0f, 0.01f);
    cluster::detectGlue(piecesOf(hulls, centroids), again);
    EXPECT_EQ(again.frames, glue.frames);
}

TEST(ClusterGlue, TheFallbackNormalIsPerpendicular) {
    const Vector3d axes[] = {Vector3d(1, 0, 0), Vector3d(0, 1, 0), Vector3d(0, 0, 1),
                             Tumbra::Math::normalize(Vector3d(1, 1, 1))};
    const Vector3d expected[] = {Vector3d(0, 1, 0), Vector3d(0, 0, 1), Vector3d(0, 1, 0),
                                 Tumbra::Math::normalize(Vector3d(-1, 2, -1))};
    for (std::size_t i = 0; i < 4; ++i) {
        const Vector3d n = cluster::fallbackNormal(axes[i]);
        EXPECT_TRUE(Tumbra::Testing::near(n, expected[i], 1e-12)) << i;
        EXPECT_NEAR(Tumbra::Math::dot(n, axes[i]), 0.0, 1e-12) << i;
    }
}

/// Glue between pieces, given as (a, b) pairs.
TmClusterConstraints chain(const std::vector<std::pair<std::uint16_t, std::uint16_t>>& pairs) {
    TmClusterConstraints glue;
    for (const auto& [a, b] : pairs) {
        glue.pieceA.push_back(a);
        glue.pieceB.push_back(b);
        glue.broken.push_back(false);
        ++glue.count;
    }
    return glue;
}

struct PropagationCase {
    const char* name;
    TmClusterConstraints glue;
    std::vector<bool> fresh;
    std::vector<bool> extra;
};

TEST(ClusterBreakage, ABreakDetachesThePieceWithLessGlue) {
    const std::vector<PropagationCase> cases = {
        {"chain a-b-c breaking at a-b detaches a",
         chain({{0, 1}, {1, 2}}),
         {true, false},
         {true, false}},
        {"chain a-b-c breaking at b-c detaches c",
         chain({{0, 1}, {1, 2}}),
         {false, true},
         {false, true}},
        {"a tie detaches b", chain({{0, 1}}), {true}, {true}},
        {"a star's hub keeps the rest",
         chain({{0, 1}, {0, 2}, {0, 3}}),
         {true, false, false},
         {true, false, false}},
        {"the leaf of a triangle goes whole",
         chain({{0, 1}, {1, 2}, {0, 2}, {2, 3}}),
         {false, false, false, true},
         {false, false, false, true}},
        {"a tie on a ring detaches b with its glue",
         chain({{0, 1}, {1, 2}, {2, 3}, {0, 3}}),
         {true, false, false, false},
         {true, true, false, false}},
    };
    for (const PropagationCase& c : cases)
        EXPECT_EQ(cluster::propagatedBreaks(c.glue, c.glue.broken, c.fresh), c.extra) << c.name;
}

TEST(ClusterBreakage, GluedPiecesShareAGroup) {
    const std::uint32_t index = 3, base = 3 * 65537;
    TmClusterConstraints glue = chain({{0, 1}, {2, 3}, {3, 4}});
    EXPECT_EQ(cluster::glueGroups(glue, glue.broken, 6, index),
              (std::vector<std::uint32_t>{base + 1, base + 1, (1 ^ base) + 1, (1 ^ base) + 1,
                                          (1 ^ base) + 1, 0}));
    EXPECT_EQ(cluster::glueGroups(glue, {true, false, true}, 6, index),
              (std::vector<std::uint32_t>{0, 0, base + 1, base + 1, 0, 0}));
    EXPECT_EQ(cluster::glueGroups(glue, {}, 2, index),
              (std::vector<std::uint32_t>{base + 1, base + 1}))
        << "glue to pieces past the count is left out";
    glue.selfCollide = false;
    EXPECT_EQ(cluster::glueGroups(glue, glue.broken, 3, index),
              (std::vector<std::uint32_t>(3, base + 1)));
}

}  // namespace
