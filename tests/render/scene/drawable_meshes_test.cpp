#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <vector>

#include "core/buffers/buffer_component.h"
#include "core/buffers/sampler.h"
#include "core/components/change_flags.h"
#include "core/components/cluster_hull_component.h"
#include "core/components/cluster_pieces.h"
#include "core/components/geometry_description_component.h"
#include "core/components/mesh_index_components.h"
#include "core/components/rigid_component.h"
#include "core/components/scale_component.h"
#include "core/context/registry.h"
#include "core/context/render_state.h"
#include "core/logging/output_streams.h"
#include "render/backend/driver.h"
#include "render/backend/frame.h"
#include "render/backend/meshes.h"
#include "render/backend/recording_driver.h"
#include "render/scene/meshes/drawable_meshes.h"
#include "scene/entities/entity_printer.h"
#include "scene/states/states_fixture.h"

namespace {

using Tumbra::ecs::entity;
using Tumbra::Renderer3D::Vertex;
using DrawAPI = TmRenderStateComponent::DrawAPI;

/// A back end that keeps what the meshes hand over: the shared buffers'
/// contents and every stand-alone mesh by index.
class MeshCapture final : public BackendTest::CommandRecorder {
public:
    bool loadFunctions() override { return true; }
    int init() override { return 0; }
    void updateGlobalVertexBuffer(const std::vector<Vertex>& vertices,
                                  const std::vector<std::uint32_t>& indices, std::int64_t,
                                  std::int64_t) override {
        sharedVertices = vertices;
        sharedIndices = indices;
    }
    void updateDetachedMesh(int& index, const std::vector<Vertex>& vertices,
                            const std::vector<std::uint32_t>&) override {
        if (index == -1) index = next++;
        detached[index] = vertices;
    }

    std::vector<Vertex> sharedVertices;
    std::vector<std::uint32_t> sharedIndices;
    std::map<int, std::vector<Vertex>> detached;
    int next = 0;
};

/// The largest |coordinate| of the vertices along each axis.
Tumbra::Math::Vector3d reach(const std::vector<Vertex>& vertices) {
    Tumbra::Math::Vector3d r(0.0);
    for (const Vertex& v : vertices)
        for (int axis = 0; axis < 3; ++axis)
            r[axis] = std::max(r[axis], double(std::abs(v.position[axis])));
    return r;
}

class DrawableMeshes : public StatesFixture {
protected:
    void SetUp() override {
        StatesFixture::SetUp();
        Tumbra::Renderer3D::Backend::setDriver(&capture);
        Tumbra::setDebugStream(&debug);
        start(DrawAPI::kOpenGL4);
    }

    void TearDown() override {
        (void)Tumbra::Renderer3D::Backend::destroy();
        Tumbra::setDebugStream(nullptr);
        Tumbra::Renderer3D::Backend::setDriver(nullptr);
        StatesFixture::TearDown();
    }

    void start(DrawAPI api) {
        TmGlobals->get<TmRenderStateComponent>().api = api;
        ASSERT_EQ(Tumbra::Renderer3D::Backend::init(nullptr), TmStatus::kSuccess);
    }

    TmGeometryDescriptionComponent& shape() {
        return TmRegistry.get<TmGeometryDescriptionComponent>(marker);
    }
    void scaleBy(const Tumbra::Math::Vector3d& s) {
        auto& scale = TmRegistry.get<TmScaleComponent>(marker);
        scale.value = scale.absolute = s;
        scale.matrix = glm::scale(Tumbra::Math::Matrix4d(1.0), s);
    }
    const Tumbra::SolidMeshIndexComponent& indices() const {
        return TmRegistry.get<Tumbra::SolidMeshIndexComponent>(marker);
    }

    /// The vertices of the shaded mesh in the shared buffers.
    std::vector<Vertex> shaded() const {
        const auto* record = Tumbra::Renderer3D::Backend::getMeshByIndex(indices().solidMeshIndex);
        std::vector<Vertex> vertices;
        if (!record) return vertices;
        for (std::int32_t i = 0; i < record->indexCount; ++i)
            vertices.push_back(
                capture.sharedVertices[std::size_t(record->baseVertex) +
                                       capture.sharedIndices[std::size_t(record->firstIndex + i)]]);
        return vertices;
    }
    const std::vector<Vertex>& wire() { return capture.detached[indices().wireframeMeshIndex]; }

    MeshCapture capture;
    std::ostringstream debug;
};

/// A capsule's shape and scale and the radius and reach of its meshes.
struct CapsuleCase {
    const char* what;
    double length;
    bool alongY;
    Tumbra::Math::Vector3d scale;
    double radius;       ///< of the drawn capsule
    double shadedReach;  ///< of the shaded mesh along X
    double wireReach;    ///< of the wire mesh along X
};

TEST_F(DrawableMeshes, CapsulesTakeTheirRadiusAndLengthFromTheScaleAxes) {
    const CapsuleCase cases[] = {
        // Half length 4 radii of 1, plus the cap.
        {"scale (2, 1, 1) along X", 4.0, false, {2.0, 1.0, 1.0}, 1.0, 5.0, 5.0},
        // r = 2, half length 1 radius: drawn 2, plus the cap of 2.
        {"scale (2, 1, 1) along Y", 4.0, true, {2.0, 1.0, 1.0}, 2.0, 4.0, 4.0},
        // A solid sphere of radius x scale, a wire capsule of half length 0.
        {"length 0", 0.0, false, {1.5, 1.0, 1.0}, 1.0, 1.5, 1.0},
    };
    for (const CapsuleCase& c : cases) {
        shape().type = TmGeometryType::kCapsule;
        shape().length = float(c.length);
        shape().radius = 1.0f;
        shape().capsuleLengthAlongY = c.alongY;
        scaleBy(c.scale);
        ASSERT_TRUE(Tumbra::Renderer3D::updateMesh(marker)) << c.what;
        const Tumbra::Math::Vector3d solid = reach(shaded());
        const Tumbra::Math::Vector3d lines = reach(wire());
        EXPECT_NEAR(solid.x, c.shadedReach, 1e-3) << c.what;
        EXPECT_NEAR(lines.x, c.wireReach, 1e-3) << c.what;
        EXPECT_NEAR(lines.y, c.radius, 1e-3) << c.what;
    }
}

TEST_F(DrawableMeshes, BoxesAndSpheresAreScaledAndPlacedByTheirShape) {
    shape().type = TmGeometryType::kBox;
    shape().extents = {2.0f, 4.0f, 6.0f};
    scaleBy({1.0, 1.0, 2.0});
    ASSERT_TRUE(Tumbra::Renderer3D::updateMesh(marker));
    const Tumbra::Math::Vector3d box = reach(shaded());
    EXPECT_NEAR(box.x, 1.0, 1e-6);
    EXPECT_NEAR(box.y, 2.0, 1e-6);
    EXPECT_NEAR(box.z, 6.0, 1e-6);
    EXPECT_EQ(wire().size(), 8u);

    shape().type = TmGeometryType::kSphere;
    shape().radius = 0.5f;
    shape().offset = {0.0, 1.0, 0.0};
    scaleBy({2.0, 3.0, 1.0});
    ASSERT_TRUE(Tumbra::Renderer3D::updateMesh(marker));
    double top = -1e9, bottom = 1e9;
    for (const Vertex& v : shaded()) {
        top = std::max(top, double(v.position[1]));
        bottom = std::min(bottom, double(v.position[1]));
    }
    // Radius 0.5 x sx, centred at the offset scaled by the scale matrix.
    EXPECT_NEAR(top, 3.0 + 1.0, 1e-3);
    EXPECT_NEAR(bottom, 3.0 - 1.0, 1e-3);
}

TEST_F(DrawableMeshes, APlaneHasNoMeshForTheSharedBuffers) {
    std::ostringstream warnings;
    Tumbra::setLoggingErrorStream(&warnings);
    shape().type = TmGeometryType::kPlane;
    EXPECT_FALSE(Tumbra::Renderer3D::updateMesh(marker));
    std::ostringstream expected;
    expected << "Backend::updateVertexBuffer() failed: " << marker << '\n';
    EXPECT_EQ(warnings.str(), expected.str());
    EXPECT_EQ(indices().solidMeshIndex, -1);
    EXPECT_EQ(indices().wireframeMeshIndex, -1) << "the wireframe is not stored either";
    Tumbra::setLoggingErrorStream(&std::cerr);
}

TEST_F(DrawableMeshes, TrajectoriesFollowTheCentreOfMassUpToTheCurrentFrame) {
    TmRegistry.get<TmRigidComponent>(marker).centerOfMass = {0.0, 1.0, 0.0};
    auto& buffer = TmRegistry.get<Tumbra::TmSimulationBufferComponent>(solver);
    for (int frame = 0; frame < 5; ++frame) {
        Tumbra::TmSimulationSample sample;
        sample.transforms[marker].matrix =
            glm::translate(Tumbra::Math::Matrix4d(1.0), {double(frame), 0.0, 0.0});
        (void)Tumbra::Sampler::insert(buffer, sample, unsigned(frame));
    }
    buffer.currentIndex = 3;
    Tumbra::Renderer3D::updateTrajectoryMeshes(solver, buffer);
    const std::vector<Vertex>& points = capture.detached[indices().trajectoryMeshIndex];
    ASSERT_EQ(points.size(), 3u) << "samples 1, 2 and 3";
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(points[i].position[0], float(i + 1));
        EXPECT_EQ(points[i].position[1], 1.0f);
    }
    EXPECT_EQ(debug.str(), "") << "stores that succeed say nothing";

    buffer.currentIndex = 0;
    Tumbra::Renderer3D::updateTrajectoryMeshes(solver, buffer);
    EXPECT_TRUE(capture.detached[indices().trajectoryMeshIndex].empty());
}

TEST_F(DrawableMeshes, WithoutOpenGL4EveryMeshStandsAlone) {
    (void)Tumbra::Renderer3D::Backend::destroy();
    start(DrawAPI::kWebGL2);
    shape().type = TmGeometryType::kBox;
    ASSERT_TRUE(Tumbra::Renderer3D::updateMesh(marker));
    EXPECT_EQ(capture.detached[indices().solidMeshIndex].size(), 24u);
    EXPECT_EQ(Tumbra::Renderer3D::Backend::getMeshByIndex(indices().solidMeshIndex), nullptr);
}

// A cluster's pieces are built once every piece has its hull: one shaded
// and one wire mesh each, none for a piece whose hull is empty. Without the
// hulls, nothing is built and the flag waits; with no pieces it clears.
TEST_F(DrawableMeshes, ClusterPiecesAreBuiltFromTheirHullsOnceAllHaveOne) {
    // A tetrahedron's hull: four corners, four faces, six edges.
    const TmClusterHullComponent tetrahedron{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
                                             {{-1, -1, -1}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
                                             {0, 1, 0, 2, 0, 3, 1, 2, 1, 3, 2, 3},
                                             {0, 2, 1, 0, 1, 3, 0, 3, 2, 1, 2, 3},
                                             {},
                                             {},
                                             {}};
    std::ostringstream warnings;
    Tumbra::setLoggingErrorStream(&warnings);
    struct Case {
        const char* name;
        std::uint64_t count;
        std::vector<TmClusterHullComponent> hulls;
        bool flagLeft;
        std::vector<bool> meshed;  ///< per piece
    };
    const Case cases[] = {
        {"no pieces", 0, {}, false, {}},
        {"a hull missing", 2, {tetrahedron}, true, {}},
        {"all hulls", 2, {tetrahedron, tetrahedron}, false, {true, true}},
        {"one hull empty", 2, {tetrahedron, {}}, false, {true, false}},
    };
    for (const Case& c : cases) {
        const entity cluster = make(TmArchetype::kCluster, c.name);
        ASSERT_EQ(TmStatus::kSuccess, Tumbra::Scene::assign(cluster, solver));
        auto& pieces = TmRegistry.get<TmClusterPieces>(cluster);
        pieces.count = c.count;
        pieces.hulls = c.hulls;
        TmRegistry.get<TmMeshChangedComponent>(cluster).render = true;
        Tumbra::Renderer3D::updateShadedMeshes(solver);
        EXPECT_EQ(TmRegistry.get<TmMeshChangedComponent>(cluster).render, c.flagLeft) << c.name;
        const auto* indices = TmRegistry.try_get<Tumbra::ClusterMeshIndexComponent>(cluster);
        if (c.meshed.empty()) {
            EXPECT_EQ(indices, nullptr) << c.name;
        } else {
            ASSERT_NE(indices, nullptr) << c.name;
            ASSERT_EQ(indices->solidMeshIndices.size(), c.meshed.size()) << c.name;
            for (std::size_t i = 0; i < c.meshed.size(); ++i) {
                EXPECT_EQ(indices->solidMeshIndices[i] >= 0, c.meshed[i]) << c.name << " " << i;
                EXPECT_EQ(indices->wireframeMeshIndices[i] >= 0, c.meshed[i]) << c.name << " " << i;
            }
            // Three vertices a face once split at the hard edges; the hull's
            // own four corners for the lines.
            const auto* record =
                Tumbra::Renderer3D::Backend::getMeshByIndex(indices->solidMeshIndices[0]);
            ASSERT_NE(record, nullptr) << c.name;
            EXPECT_EQ(record->indexCount, 12) << c.name;
            EXPECT_EQ(capture.detached[indices->wireframeMeshIndices[0]].size(), 4u) << c.name;
        }
        TmRegistry.get<TmMeshChangedComponent>(cluster).render = false;
    }
    EXPECT_EQ(warnings.str() + debug.str(), "") << "nothing refused";
    Tumbra::setLoggingErrorStream(&std::cerr);
}

}  // namespace
