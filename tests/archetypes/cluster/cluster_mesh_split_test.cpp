#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "cluster_fixture.h"
#include "cluster_meshes.h"
#include "core/components/change_flags.h"
#include "core/components/cluster_pieces.h"
#include "core/components/input_meshes.h"
#include "core/components/rest_component.h"
#include "core/components/scale_component.h"
#include "core/math/transform.h"

namespace {

using ClusterMeshes::addBox;
using ClusterMeshes::addTetrahedron;
using Tumbra::Math::Matrix4d;
using Tumbra::Math::Vector3d;

using ClusterMeshSplit = ClusterFixture;

/// The pieces' vertices back in the cluster: each one plus its centroid.
std::vector<Vector3d> placed(const TmClusterPieces& pieces, std::size_t i) {
    std::vector<Vector3d> points;
    for (const Vector3d& v : pieces.meshes[i].vertices) points.push_back(v + pieces.centroids[i]);
    return points;
}

TEST_F(ClusterMeshSplit, EightCubesPartitionTheMeshAndKeepItsVolume) {
    const TmMesh mesh = ClusterMeshes::cubeStack(2.0);
    const entity e = cluster("stack", mesh);
    Matrix4d rest = Tumbra::Math::translationMatrix(Vector3d(0, 5, 0));
    get<TmRestComponent>(e).matrix = rest;
    split(e);
    const auto& pieces = get<TmClusterPieces>(e);
    ASSERT_EQ(pieces.count, 8u);
    std::size_t triangles = 0;
    double volume = 0.0;
    std::vector<Vector3d> all;
    for (std::size_t i = 0; i < pieces.count; ++i) {
        const TmMeshComponent& piece = pieces.meshes[i];
        triangles += piece.indices.size() / 3;
        volume += ClusterMeshes::volumeOf(piece.vertices, piece.indices);
        const std::vector<Vector3d> back = placed(pieces, i);
        all.insert(all.end(), back.begin(), back.end());
        EXPECT_EQ(piece.bounds.minPos, Vector3d(-1.0)) << "piece " << i;
        EXPECT_EQ(piece.bounds.maxPos, Vector3d(1.0)) << "piece " << i;
        EXPECT_EQ(pieces.restMatrices[i],
                  rest * Tumbra::Math::translationMatrix(pieces.centroids[i]))
            << "piece " << i;
        EXPECT_EQ(pieces.matrices[i], pieces.restMatrices[i]) << "piece " << i;
        EXPECT_EQ(pieces.centersOfMass[i], Vector3d(0.0)) << "piece " << i;
    }
    std::vector<Vector3d> input = mesh.vertices;
    const auto lexicographic = [](const Vector3d& a, const Vector3d& b) {
        return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
    };
    std::sort(all.begin(), all.end(), lexicographic);
    std::sort(input.begin(), input.end(), lexicographic);
    EXPECT_TRUE(all == input) << "every vertex in exactly one piece, back where it was";
    EXPECT_EQ(triangles, mesh.indices.size() / 3);
    EXPECT_NEAR(volume, 64.0, 1e-9) << "eight cubes of edge 2";
    EXPECT_NEAR(ClusterMeshes::volumeOf(mesh.vertices, mesh.indices), volume, 1e-9);
    for (const auto* list : {&pieces.friction, &pieces.density}) EXPECT_EQ(list->size(), 8u);
    EXPECT_EQ(get<TmInputMeshComponent>(e).vertices, mesh.vertices);
    EXPECT_TRUE(get<TmMeshChangedComponent>(e).physics);
    EXPECT_TRUE(get<TmMeshChangedComponent>(e).render);
}

TEST_F(ClusterMeshSplit, PiecesComeInTheOrderOfTheirLowestVertex) {
    // The second tetrahedron's triangles come first, its vertices last.
    TmMesh first, second;
    addTetrahedron(first, Vector3d(0.0), 1.0);
    addTetrahedron(second, Vector3d(10, 0, 0), 2.0);
    TmMesh mesh = first + second;
    std::rotate(mesh.indices.begin(), mesh.indices.begin() + 12, mesh.indices.end());
    const entity e = cluster("tetrahedra", mesh);
    split(e);
    const auto& pieces = get<TmClusterPieces>(e);
    ASSERT_EQ(pieces.count, 2u);
    EXPECT_EQ(pieces.centroids[0], Vector3d(0.5));
    EXPECT_EQ(pieces.centroids[1], Vector3d(11, 1, 1));
    EXPECT_EQ(pieces.meshes[0].vertices[0], Vector3d(-0.5)) << "the island starts at vertex 0";
    EXPECT_NEAR(ClusterMeshes::volumeOf(pieces.meshes[1].vertices, pieces.meshes[1].indices),
                8.0 / 6.0, 1e-12)
        << "winding kept";
}

/// A mesh fault and what the split makes of it.
struct FaultCase {
    const char* name;
    TmMesh mesh;
    std::size_t pieces;
    std::vector<std::size_t> triangles;  ///< per piece
    bool warned;
};

TEST_F(ClusterMeshSplit, FaultyMeshesLoseOnlyWhatIsFaulty) {
    TmMesh triangle;
    triangle.vertices = {Vector3d(0, 0, 0), Vector3d(1, 0, 0), Vector3d(0, 1, 0)};
    triangle.indices = {0, 1, 2};
    TmMesh beyond;
    addTetrahedron(beyond, Vector3d(0.0), 1.0);
    beyond.indices.insert(beyond.indices.end(), {0, 1, 99});
    TmMesh loose;
    addTetrahedron(loose, Vector3d(0.0), 1.0);
    loose.vertices.push_back(Vector3d(50.0));
    TmMesh trailing;
    addTetrahedron(trailing, Vector3d(0.0), 1.0);
    trailing.indices.insert(trailing.indices.end(), {0, 1});
    TmMesh withTriangle;
    addTetrahedron(withTriangle, Vector3d(0.0), 1.0);
    withTriangle = withTriangle + triangle;
    const std::vector<FaultCase> cases = {
        {"one triangle", triangle, 0, {}, true},
        {"an index past the vertices", beyond, 1, {4}, false},
        {"a vertex of no triangle", loose, 1, {4}, false},
        {"a trailing incomplete triangle", trailing, 1, {4}, false},
        {"a tetrahedron and a lone triangle", withTriangle, 1, {4}, true},
        {"no indices", TmMesh{{Vector3d(0.0)}}, 0, {}, false},
    };
    for (const FaultCase& c : cases) {
        warnings.str("");
        const entity e = cluster(c.name, c.mesh);
        split(e);
        const auto& pieces = get<TmClusterPieces>(e);
        ASSERT_EQ(pieces.count, c.pieces) << c.name;
        for (std::size_t i = 0; i < c.pieces; ++i)
            EXPECT_EQ(pieces.meshes[i].indices.size() / 3, c.triangles[i]) << c.name;
        EXPECT_EQ(warnings.str(),
                  c.warned ? "Skipping tmCluster island with fewer than 4 vertices\n" : "")
            << c.name;
    }
}

TEST_F(ClusterMeshSplit, PiecesAreInScaledUnits) {
    TmMesh mesh;
    addBox(mesh, Vector3d(1, 0, 0), Vector3d(0.5));
    const entity e = cluster("scaled", mesh);
    auto& scale = get<TmScaleComponent>(e);
    scale.value = Vector3d(2.0);
    scale.matrix = Tumbra::Math::scalingMatrix(scale.value);
    block(e).setMatrix("inputGeometryMatrix", Tumbra::Math::translationMatrix(Vector3d(0, 1, 0)));
    split(e);
    const auto& pieces = get<TmClusterPieces>(e);
    ASSERT_EQ(pieces.count, 1u);
    EXPECT_EQ(pieces.splitScale, Vector3d(2.0));
    EXPECT_EQ(pieces.scale, Vector3d(1.0));
    EXPECT_EQ(pieces.centroids[0], Vector3d(2, 2, 0)) << "placed, then scaled";
    EXPECT_EQ(pieces.bounds[0].maxPos, Vector3d(1.0));
}

/// Vertex colours and the material they give the piece.
struct ColourCase {
    const char* name;
    std::vector<TmColor> colors;
    double contactStiffness;
    double friction, stiffness, damping;
};

TEST_F(ClusterMeshSplit, VertexColoursScaleThePieceMaterial) {
    const TmColor orange{1.0f, 0.5f, 0.0f, 1.0f};
    const std::vector<ColourCase> cases = {
        {"orange vertices", std::vector<TmColor>(8, orange), 1.0, 0.6, 0.5, 0.0},
        {"too few colours: white", std::vector<TmColor>(7, orange), 1.0, 0.6, 1.0, 1.0},
        {"negative stiffness unscaled", std::vector<TmColor>(8, orange), -1.0, 0.6, -1.0, 0.0},
    };
    for (const ColourCase& c : cases) {
        TmMesh mesh;
        addBox(mesh, Vector3d(0.0), Vector3d(1.0));
        mesh.colors = c.colors;
        const entity e = cluster(c.name, mesh);
        block(e).setScalar("contactStiffness", c.contactStiffness);
        split(e);
        const auto& pieces = get<TmClusterPieces>(e);
        ASSERT_EQ(pieces.count, 1u) << c.name;
        EXPECT_FLOAT_EQ(pieces.friction[0], c.friction) << c.name;
        EXPECT_FLOAT_EQ(pieces.contactStiffness[0], c.stiffness) << c.name;
        EXPECT_FLOAT_EQ(pieces.contactDampingRatio[0], c.damping) << c.name;
        EXPECT_FLOAT_EQ(pieces.restitution[0], 0.01f) << c.name;
        EXPECT_FLOAT_EQ(pieces.density[0], 1.0f) << c.name;
    }
}

}  // namespace
