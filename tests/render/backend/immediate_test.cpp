#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

#include "core/api/render_immediate.h"
#include "render/backend/backend_fixture.h"
#include "render/backend/immediate/builtin_meshes.h"
#include "render/backend/immediate/immediate.h"

namespace {

using namespace Tumbra::Renderer3D;
using BackendTest::DrawAPI;
using Immediate::BuiltInMesh;
using Tumbra::Math::Matrix4d;
using Tumbra::Math::Vector3d;
using Type = RenderItem::PrimitiveType;

Matrix4d translate(const Vector3d& t) {
    return glm::translate(Matrix4d(1.0), t);
}

Matrix4d scale(const Vector3d& s) {
    return glm::scale(Matrix4d(1.0), s);
}

bool near(const Matrix4d& a, const Matrix4d& b) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            if (std::abs(a[c][r] - b[c][r]) > 1e-9) return false;
    return true;
}

/// The immediate queue on a started back end (so the built-in meshes exist),
/// its state set away from the defaults.
class BackendImmediate : public BackendTest::BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        start(DrawAPI::kOpenGL4);
        Immediate::setMatrix(place);
        Immediate::setColor(TmColor(0.2f, 0.4f, 0.6f, 0.8f));
        Immediate::setLineThickness(3.0f);
        Immediate::setLayer(TmRenderLayer::kFront);
    }

    /// The one command a call queued, with the state it was queued with.
    const ImmediateCommand& only(const std::function<void()>& queue) {
        Immediate::clear();
        queue();
        EXPECT_EQ(Immediate::queue().size(), 1u);
        const ImmediateCommand& command = Immediate::queue().front();
        EXPECT_EQ(command.item.color, TmColor(0.2f, 0.4f, 0.6f, 0.8f));
        EXPECT_EQ(command.item.lineThickness, 3.0f);
        EXPECT_EQ(command.item.layer, TmRenderLayer::kFront);
        return command;
    }

    static int mesh(BuiltInMesh m) { return Immediate::builtInMeshIndex(m); }

    const Matrix4d place = translate({1, 2, 3});
};

TEST(BackendImmediateState, StartsAtItsDefaultsAndPacksColoursBothWays) {
    EXPECT_EQ(Immediate::getMatrix(), Matrix4d(1.0));
    EXPECT_EQ(Immediate::getColor(), 0xFFFFFFFFu);
    EXPECT_EQ(Immediate::getLineThickness(), 1.0f);
    EXPECT_EQ(Immediate::getLayer(), TmRenderLayer::kInside);
    // Red in the lowest byte, alpha in the highest; a packed colour reads back as set.
    for (std::uint32_t packed : {0xFF0000FFu, 0x80402010u, 0x00000000u, 0x7F7F7F7Fu}) {
        TmRenderImmediateSetColor(packed);
        EXPECT_EQ(TmRenderImmediateGetColor(), packed) << std::hex << packed;
    }
    TmRenderImmediateSetColor(0xFF0000FFu);
    Immediate::setColor(TmColor(2.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), 0.5f));
    EXPECT_EQ(TmRenderImmediateGetColor(), 0x800000FFu) << "clamped to 0..1, rounded";
    TmRenderImmediateSetMatrix(translate({4, 5, 6}));
    EXPECT_EQ(TmRenderImmediateGetMatrix(), translate({4, 5, 6}));
    TmRenderImmediateSetLineThickness(2.5f);
    EXPECT_EQ(TmRenderImmediateGetLineThickness(), 2.5f);
    TmRenderImmediateSetLayer(TmRenderLayer::kBehind);
    EXPECT_EQ(TmRenderImmediateGetLayer(), TmRenderLayer::kBehind);
}

// Every primitive queues its type and built-in mesh under the current
// matrix, colour, thickness and layer.
TEST_F(BackendImmediate, PrimitivesQueueTheirTypeMeshAndPlacement) {
    const Matrix4d m = translate({0, 0, 10});
    const Vector3d extents(2, 4, 6);
    struct Case {
        const char* what;
        std::function<void()> queue;
        Type type;
        TmPrimitiveMode mode;
        int mesh;
        Matrix4d model;
    };
    const auto lines = TmPrimitiveMode::kLines;
    const auto triangles = TmPrimitiveMode::kTriangles;
    const Matrix4d box = place * m * scale(extents / 2.0);
    const Matrix4d sphere = place * translate({7, 8, 9}) * scale(Vector3d(0.5));
    const Matrix4d cone = place * m * scale({3.0, 2.0, 2.0});
    const Case cases[] = {
        {"Box", [&] { TmRenderImmediateBox(m, extents); }, Type::kBoxWire, lines,
         mesh(BuiltInMesh::kBoxWire), box},
        {"BoxFilled", [&] { TmRenderImmediateBoxFilled(m, extents); }, Type::kBoxFilled, triangles,
         mesh(BuiltInMesh::kBoxSolid), box},
        {"BoxOutline", [&] { TmRenderImmediateBoxOutline(m, extents); }, Type::kBoxOutline,
         triangles, mesh(BuiltInMesh::kBoxSolid), box},
        {"BoxShaded", [&] { TmRenderImmediateBoxShaded(m, extents); }, Type::kBoxShaded, triangles,
         mesh(BuiltInMesh::kBoxSolid), box},
        {"Sphere",
         [] {
             TmRenderImmediateSphere({7, 8, 9}, 0.5f);
         },
         Type::kSphereWire, lines, mesh(BuiltInMesh::kSphereWire), sphere},
        {"SphereFilled",
         [] {
             TmRenderImmediateSphereFilled({7, 8, 9}, 0.5f);
         },
         Type::kSphereFilled, triangles, mesh(BuiltInMesh::kSphereSolid), sphere},
        {"SphereShaded",
         [] {
             TmRenderImmediateSphereShaded({7, 8, 9}, 0.5f);
         },
         Type::kSphereShaded, triangles, mesh(BuiltInMesh::kSphereSolid), sphere},
        {"SphereOutline",
         [] {
             TmRenderImmediateSphereOutline({7, 8, 9}, 0.5f);
         },
         Type::kSphereOutline, triangles, mesh(BuiltInMesh::kSphereSolid), sphere},
        {"CircleFilled", [&] { TmRenderImmediateCircleFilled(m, 2.0f); }, Type::kCircleFilled,
         triangles, mesh(BuiltInMesh::kDiscSolid), place * m * scale(Vector3d(2.0))},
        {"Cone", [&] { Immediate::Cone(m, 2.0, 3.0); }, Type::kConeWire, lines,
         mesh(BuiltInMesh::kConeWire), cone},
        {"ConeFilled", [&] { Immediate::ConeFilled(m, 2.0, 3.0); }, Type::kConeFilled, triangles,
         mesh(BuiltInMesh::kConeSolid), cone},
        {"ConeOutline", [&] { Immediate::ConeOutline(m, 2.0, 3.0); }, Type::kConeOutline, triangles,
         mesh(BuiltInMesh::kConeSolid), cone},
        {"ConeShaded", [&] { Immediate::ConeShaded(m, 2.0, 3.0); }, Type::kConeShaded, triangles,
         mesh(BuiltInMesh::kConeSolid), cone},
        {"Human", [&] { Immediate::Human(m, 0.01); }, Type::kHuman, triangles,
         mesh(BuiltInMesh::kHumanSolid), place * m * scale(Vector3d(0.01))},
    };
    for (const Case& c : cases) {
        const ImmediateCommand& command = only(c.queue);
        EXPECT_EQ(command.item.primitiveType, c.type) << c.what;
        EXPECT_EQ(command.item.primitiveMode, c.mode) << c.what;
        EXPECT_EQ(command.item.meshIndex, c.mesh) << c.what;
        EXPECT_GE(command.item.meshIndex, 0) << c.what;
        EXPECT_TRUE(near(command.item.modelMatrix, c.model)) << c.what;
        EXPECT_EQ(command.item.lit, c.type == Type::kBoxShaded || c.type == Type::kSphereShaded ||
                                        c.type == Type::kConeShaded)
            << c.what;
        EXPECT_TRUE(command.data.vertices.empty()) << c.what;
    }
}

// In the wireframe display style a filled box is drawn as its outline.
TEST_F(BackendImmediate, FilledBoxFallsBackToAnOutlineInWireframe) {
    state().displayStyle = TmRenderStateComponent::DisplayStyle::kDisplayWireFrame;
    const ImmediateCommand& command = only([] { Immediate::BoxFilled(Matrix4d(1.0), {1, 1, 1}); });
    EXPECT_EQ(command.item.primitiveType, Type::kBoxOutline);
    EXPECT_EQ(command.item.meshIndex, mesh(BuiltInMesh::kBoxSolid));
}

// A filled capsule of radius r and half length h along X: a filled cylinder
// scaled to (h, r, r) and a filled sphere of radius r at each end.
TEST_F(BackendImmediate, FilledCapsuleIsACylinderAndTwoSpheresOfTheHalfLength) {
    const Matrix4d m = translate({0, 5, 0});
    TmRenderImmediateCapsuleFilled(m, 2.0, 3.0);
    const std::vector<ImmediateCommand>& queue = Immediate::queue();
    ASSERT_EQ(queue.size(), 3u);
    EXPECT_EQ(queue[0].item.primitiveType, Type::kCylinderFilled);
    EXPECT_EQ(queue[0].item.meshIndex, mesh(BuiltInMesh::kCylinderSolid));
    EXPECT_TRUE(near(queue[0].item.modelMatrix, place * m * scale({3, 2, 2})));
    for (std::size_t end = 1; end <= 2; ++end) {
        EXPECT_EQ(queue[end].item.primitiveType, Type::kSphereFilled);
        EXPECT_EQ(queue[end].item.meshIndex, mesh(BuiltInMesh::kSphereSolid));
        const double x = end == 1 ? -3.0 : 3.0;
        EXPECT_TRUE(near(queue[end].item.modelMatrix,
                         place * m * translate({x, 0, 0}) * scale(Vector3d(2.0))))
            << "end " << end;
    }
    EXPECT_EQ(queue[2].header.sequence, 2u);
}

// Lines carry their own points under the current matrix, one command a
// segment; an odd last point of Lines is left out.
TEST_F(BackendImmediate, LinesCarryTheirPointsOneCommandASegment) {
    TmRenderImmediateLine({1, 0, 0}, {0, 1, 0});
    TmRenderImmediateLines({{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {9, 9, 9}});
    const std::vector<ImmediateCommand>& queue = Immediate::queue();
    ASSERT_EQ(queue.size(), 3u);
    for (const ImmediateCommand& command : queue) {
        EXPECT_EQ(command.item.primitiveType, Type::kNone);
        EXPECT_EQ(command.item.primitiveMode, TmPrimitiveMode::kLines);
        EXPECT_EQ(command.item.meshIndex, -1);
        EXPECT_EQ(command.item.modelMatrix, place);
        ASSERT_EQ(command.data.vertices.size(), 2u);
        EXPECT_EQ(command.data.indices, (std::vector<std::uint32_t>{0, 1}));
    }
    EXPECT_EQ(queue[0].data.vertices[1].position, (std::array<float, 3>{0, 1, 0}));
    EXPECT_EQ(queue[2].data.vertices[0].position, (std::array<float, 3>{2, 2, 2}));
    EXPECT_EQ(queue[2].data.vertices[1].position, (std::array<float, 3>{3, 3, 3}));
    Immediate::clear();
    EXPECT_TRUE(Immediate::queue().empty());
}

// A wire circle faces the camera: the disc's +X points back at the viewer,
// its centre placed by the current matrix.
TEST_F(BackendImmediate, CircleFacesTheCamera) {
    const Matrix4d camera = glm::rotate(Matrix4d(1.0), 0.7, Vector3d(0, 1, 0));
    state().viewInverseMatrix = camera;
    const ImmediateCommand& command = only([] { TmRenderImmediateCircle({1, 1, 1}, 2.0f); });
    EXPECT_EQ(command.item.primitiveType, Type::kCircleWire);
    EXPECT_EQ(command.item.meshIndex, mesh(BuiltInMesh::kCircleWire));
    const Matrix4d& model = command.item.modelMatrix;
    const Vector3d normal = Tumbra::Math::normalize(Vector3d(model[0]));
    EXPECT_NEAR(Tumbra::Math::dot(normal, Vector3d(camera[2])), 1.0, 1e-12);
    EXPECT_NEAR(Tumbra::Math::length(Vector3d(model[1])), 2.0, 1e-12);
    EXPECT_TRUE(Tumbra::Math::length(Vector3d(model[3]) - Vector3d(2, 3, 4)) < 1e-12);
}

}  // namespace
