#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "archetypes/cluster/cluster.h"
#include "archetypes/cluster/cluster_meshes.h"
#include "core/components/change_flags.h"
#include "core/components/cluster_pieces.h"
#include "core/components/drawable_component.h"
#include "core/components/mesh_index_components.h"
#include "interface/renderer5d/renderer5d.h"
#include "render/scene/picture_fixture.h"
#include "simulation/world/physx_system.h"

namespace {

using Tumbra::ecs::entity;
using Tumbra::Math::Vector2d;

/// A cluster of two cubes apart along x, split into its two pieces and
/// cooked by the solver's physics reset, drawn by the default viewport.
class ClusterPicture : public PictureFixture {
protected:
    static constexpr double kHalf = 1.5;    ///< half the edge of each cube
    static constexpr double kApart = 3.0;   ///< each cube's centre from the origin
    static constexpr double kRaised = 4.0;  ///< how far the sample lifts piece 1

    void SetUp() override {
        PictureFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        Tumbra::PhysXSystem::init();
        cluster = make(TmArchetype::kCluster, "cluster");
        ASSERT_EQ(TmStatus::kSuccess, Tumbra::Scene::assign(cluster, solver));
        TmMesh mesh;
        ClusterMeshes::addBox(mesh, Vector3d(-kApart, 0.0, 0.0), Vector3d(kHalf));
        ClusterMeshes::addBox(mesh, Vector3d(kApart, 0.0, 0.0), Vector3d(kHalf));
        block(cluster).setMesh("inputMesh", mesh);
        Tumbra::TmCluster::computeStartState(cluster, host);
        Tumbra::PhysXSystem::reset(solver);
        ASSERT_EQ(get<TmClusterPieces>(cluster).count, 2u);
        get<TmSceneRenderComponent>(solver).value = true;
        fillBuffers();
    }

    void TearDown() override {
        if (cluster != Tumbra::ecs::null) Tumbra::PhysXSystem::destroy();
        PictureFixture::TearDown();
    }

    /// One frame of the viewport, read back and saved.
    Pixels frame(const std::string& name) {
        EXPECT_EQ(Tumbra::Renderer5D::renderScene(viewport), TmStatus::kSuccess);
        const Pixels image = readBack();
        std::printf("saved %s\n", savePng(name, image).c_str());
        return image;
    }

    /// Whether the pixel where a world point projects is drawn.
    static bool drawnAt(const Pixels& image, const Vector3d& point) {
        const Vector2d p = project(point);
        return drawn(at(image, int(p.x), int(p.y)));
    }

    entity cluster{Tumbra::ecs::null};
};

// Both pieces get a solid mesh each from their cooked hulls and are drawn
// where their stored poses put them; the gap between them stays empty. Once
// the output sample moves piece 1, it is drawn there instead.
TEST_F(ClusterPicture, TheSplitPiecesDrawWhereTheirPosesPutThem) {
    const Vector3d left(-kApart, 0.0, 0.0), right(kApart, 0.0, 0.0);
    const Pixels still = frame("cluster_pieces");
    const auto& meshes = get<Tumbra::ClusterMeshIndexComponent>(cluster);
    ASSERT_EQ(meshes.solidMeshIndices.size(), 2u);
    EXPECT_GE(meshes.solidMeshIndices[0], 0);
    EXPECT_GE(meshes.solidMeshIndices[1], 0);
    EXPECT_FALSE(get<TmMeshChangedComponent>(cluster).render);
    for (const double dx : {-0.8, 0.0, 0.8})
        for (const double dy : {-0.8, 0.0, 0.8}) {
            const Vector3d off(dx * kHalf, dy * kHalf, 0.0);
            EXPECT_TRUE(drawnAt(still, left + off)) << "piece 0 at " << dx << ", " << dy;
            EXPECT_TRUE(drawnAt(still, right + off)) << "piece 1 at " << dx << ", " << dy;
        }
    EXPECT_FALSE(drawnAt(still, Vector3d(0.0))) << "the gap between the pieces";

    Tumbra::TmOutputSample output;
    Tumbra::TmClusterTransformSample moved;
    for (const Matrix4d& pose : get<TmClusterPieces>(cluster).matrices)
        moved.transforms.push_back({pose});
    moved.transforms[1].matrix[3].y += kRaised;
    output.clusterTransforms[cluster] = moved;
    (void)Tumbra::Sampler::insert(get<Tumbra::TmOutputBufferComponent>(solver), output, 0);
    const Pixels raised = frame("cluster_piece_raised");
    EXPECT_TRUE(drawnAt(raised, left)) << "piece 0 stays";
    EXPECT_TRUE(drawnAt(raised, right + Vector3d(0.0, kRaised, 0.0))) << "piece 1 raised";
    EXPECT_FALSE(drawnAt(raised, right - Vector3d(0.0, 0.8 * kHalf, 0.0)))
        << "piece 1 left its stored pose";
}

// Drawn as wire, a piece shows its hull's edges and leaves its faces empty.
TEST_F(ClusterPicture, AWireClusterDrawsThePiecesEdgesOnly) {
    get<TmDrawableComponent>(cluster).displayType = TmDisplayType::kWire;
    const Pixels image = frame("cluster_wire");
    const Vector3d right(kApart, 0.0, 0.0);
    // The front face's top edge: a line within a pixel of it.
    const Vector2d edge = project(right + Vector3d(0.0, kHalf, kHalf));
    bool near = false;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            near = near || drawn(at(image, int(edge.x) + dx, int(edge.y) + dy));
    EXPECT_TRUE(near) << "no line near (" << edge.x << ", " << edge.y << ")";
    EXPECT_FALSE(drawnAt(image, right + Vector3d(0.3, 0.3, kHalf))) << "the face is filled";
}

}  // namespace
