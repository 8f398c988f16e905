#include <gtest/gtest.h>

#include "render/backend/backend_fixture.h"
#include "render/backend/immediate/builtin_meshes.h"
#include "render/backend/meshes.h"
#include "render/gl_test.h"

namespace {

using namespace Tumbra::Renderer3D;
using namespace Tumbra::Renderer3D::Backend;
using BackendTest::DrawAPI;
using Immediate::BuiltInMesh;

/// A mesh of `count` vertices numbered by their x and a triangle fan over them.
VertexBufferData fan(std::size_t count, float first = 0.0f) {
    VertexBufferData data;
    for (std::size_t i = 0; i < count; ++i)
        data.vertices.push_back({{first + float(i), float(i % 2), 0.0f}, {}, {}, {}});
    for (std::uint32_t i = 1; i + 1 < count; ++i)
        data.indices.insert(data.indices.end(), {0, i, i + 1});
    return data;
}

struct Layout {
    int baseVertex, firstIndex, indexCount;
    friend bool operator==(const Layout&, const Layout&) = default;
};

std::ostream& operator<<(std::ostream& out, const Layout& l) {
    return out << "{" << l.baseVertex << ", " << l.firstIndex << ", " << l.indexCount << "}";
}

Layout layoutOf(int index) {
    const MeshRecord* record = getMeshByIndex(index);
    return record ? Layout{record->baseVertex, record->firstIndex, record->indexCount}
                  : Layout{-1, -1, -1};
}

class BackendMeshes : public BackendTest::BackendFixture {
protected:
    /// Started on OpenGL 4, with the built-in meshes first in both sets.
    void SetUp() override {
        BackendFixture::SetUp();
        start(DrawAPI::kOpenGL4);
        builtIns = int(getMeshCount());
    }

    int builtIns = 0;
};

// The built-in meshes come first, under one index in both sets: the solid
// ones in the shared buffer too, the wire ones only stand-alone.
TEST_F(BackendMeshes, BuiltInMeshesHoldOneIndexInBothSets) {
    ASSERT_EQ(builtIns, int(BuiltInMesh::kCount));
    EXPECT_EQ(driver.detachedCount, int(BuiltInMesh::kCount));
    for (int m = 0; m < int(BuiltInMesh::kCount); ++m) {
        const auto mesh = static_cast<BuiltInMesh>(m);
        EXPECT_EQ(Immediate::builtInMeshIndex(mesh), m);
        const bool wire = mesh == BuiltInMesh::kBoxWire || mesh == BuiltInMesh::kSphereWire ||
                          mesh == BuiltInMesh::kCircleWire || mesh == BuiltInMesh::kConeWire;
        EXPECT_EQ(layoutOf(m).indexCount == 0, wire) << "built-in " << m;
        EXPECT_NE(getMeshBounds(MeshSpace::kDetached, m), nullptr) << "built-in " << m;
    }
    const Aabb& box = *getMeshBounds(MeshSpace::kShared, int(BuiltInMesh::kBoxSolid));
    EXPECT_EQ(box.min, Tumbra::Math::Vector3f(-1.0f));
    EXPECT_EQ(box.max, Tumbra::Math::Vector3f(1.0f));
    const Aabb& human = *getMeshBounds(MeshSpace::kShared, int(BuiltInMesh::kHumanSolid));
    EXPECT_NEAR(human.max.y - human.min.y, 180.0f, 1.0f);
}

// New meshes append; a replacement keeps its index, moves the meshes after
// it and uploads from its first vertex and index on.
TEST_F(BackendMeshes, SharedMeshesAppendAndReplaceInPlace) {
    const BackendTest::RecordingDriver::SharedUpload& upload = driver.shared;
    const int base = int(upload.vertices.size());  // after the built-in meshes
    const int first = int(upload.indices.size());

    int a = -1, b = -1;
    ASSERT_EQ(updateVertexBuffer(a, fan(4)), TmStatus::kSuccess);
    ASSERT_EQ(updateVertexBuffer(b, fan(5, 10.0f)), TmStatus::kSuccess);
    EXPECT_EQ(a, builtIns);
    EXPECT_EQ(b, builtIns + 1);
    EXPECT_EQ(layoutOf(a), (Layout{base, first, 6}));
    EXPECT_EQ(layoutOf(b), (Layout{base + 4, first + 6, 9}));
    EXPECT_EQ(upload.firstVertex, base + 4);
    EXPECT_EQ(upload.firstIndex, first + 6);

    int again = a;
    ASSERT_EQ(updateVertexBuffer(again, fan(6, 20.0f)), TmStatus::kSuccess);
    EXPECT_EQ(again, a);
    EXPECT_EQ(layoutOf(a), (Layout{base, first, 12}));
    EXPECT_EQ(layoutOf(b), (Layout{base + 6, first + 12, 9}));
    EXPECT_EQ(upload.firstVertex, base);
    EXPECT_EQ(upload.firstIndex, first);
    ASSERT_EQ(upload.vertices.size(), std::size_t(base + 6 + 5));
    EXPECT_EQ(upload.vertices[std::size_t(base)].position[0], 20.0f);
    EXPECT_EQ(upload.vertices[std::size_t(base + 6)].position[0], 10.0f);
    // Indices stay relative to their mesh's base vertex.
    EXPECT_EQ(upload.indices[std::size_t(first + 12)], 0u);
    const Aabb& bounds = *getMeshBounds(MeshSpace::kShared, a);
    EXPECT_EQ(bounds.min, Tumbra::Math::Vector3f(20.0f, 0.0f, 0.0f));
    EXPECT_EQ(bounds.max, Tumbra::Math::Vector3f(25.0f, 1.0f, 0.0f));

    EXPECT_EQ(layoutOf(-1), (Layout{-1, -1, -1}));
    EXPECT_EQ(layoutOf(int(getMeshCount())), (Layout{-1, -1, -1}));
}

// What the shared buffer refuses, with the index and the buffers unchanged.
TEST_F(BackendMeshes, SharedBufferRefusals) {
    StreamCapture streams;
    VertexBufferData noIndices = fan(4);
    noIndices.indices.clear();
    VertexBufferData outOfRange = fan(4);
    outOfRange.indices[2] = 4;
    struct Case {
        const char* what;
        int index;
        VertexBufferData data;
        DrawAPI api;
    };
    const Case cases[] = {{"new without vertices", -1, {}, DrawAPI::kOpenGL4},
                          {"new without indices", -1, noIndices, DrawAPI::kOpenGL4},
                          {"index below -1", -2, fan(4), DrawAPI::kOpenGL4},
                          {"index past the vertices", -1, outOfRange, DrawAPI::kOpenGL4},
                          {"WebGL 2", -1, fan(4), DrawAPI::kWebGL2},
                          {"no DrawAPI", -1, fan(4), DrawAPI::kNone}};
    for (const Case& c : cases) {
        state().api = c.api;
        int index = c.index;
        driver.calls.clear();
        EXPECT_EQ(updateVertexBuffer(index, c.data), TmStatus::kFailure) << c.what;
        EXPECT_EQ(index, c.index) << c.what;
        EXPECT_TRUE(driver.calls.empty()) << c.what;
    }
    EXPECT_EQ(int(getMeshCount()), builtIns);
    EXPECT_EQ(streams.warnings(),
              "Backend::updateVertexBuffer() failed: index 4 out of range of 4 vertices\n");
}

// Stand-alone meshes go to the graphics layer on both DrawAPIs that draw,
// never fail, and are left alone on any other.
TEST_F(BackendMeshes, DetachedMeshesFollowTheDrawAPI) {
    for (DrawAPI api : {DrawAPI::kOpenGL4, DrawAPI::kWebGL2}) {
        state().api = api;
        int index = -1;
        EXPECT_EQ(updateDetachedMesh(index, fan(3)), TmStatus::kSuccess);
        EXPECT_EQ(index, driver.detachedCount - 1) << int(api);
        EXPECT_NE(getMeshBounds(MeshSpace::kDetached, index), nullptr);
        EXPECT_EQ(updateDetachedMesh(index, {}), TmStatus::kSuccess);
        EXPECT_EQ(getMeshBounds(MeshSpace::kDetached, index), nullptr) << "released";
    }
    state().api = DrawAPI::kNone;
    driver.calls.clear();
    int index = -1;
    EXPECT_EQ(updateDetachedMesh(index, fan(3)), TmStatus::kSuccess);
    EXPECT_EQ(index, -1);
    EXPECT_TRUE(driver.calls.empty());
}

using BackendNotStarted = BackendTest::BackendFixture;

// Before the back end starts nothing reaches the graphics layer.
TEST_F(BackendNotStarted, MeshesWaitForTheStart) {
    state().api = DrawAPI::kOpenGL4;
    int shared = -1, detached = -1;
    EXPECT_EQ(updateVertexBuffer(shared, fan(3)), TmStatus::kFailure);
    EXPECT_EQ(updateDetachedMesh(detached, fan(3)), TmStatus::kSuccess);
    EXPECT_EQ(shared, -1);
    EXPECT_EQ(detached, -1);
    EXPECT_TRUE(driver.calls.empty());
}

}  // namespace
