#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/gtc/matrix_transform.hpp>

#include "render/backend/backend_fixture.h"
#include "render/backend/culling.h"
#include "render/backend/frame.h"
#include "render/backend/render_lists.h"
#include "render/backend/shadow_cascades.h"
#include "render/backend/util3d.h"

namespace {

using namespace Tumbra::Renderer3D;
using namespace Tumbra::Renderer3D::Backend;
using BackendTest::item;
using Tumbra::Math::Matrix4d;
using Tumbra::Math::Vector3d;
using Tumbra::Math::Vector4d;

/// A camera at the origin looking down -z (90 degrees, square), planes 10
/// and 1000, and the light straight down.
class BackendCameraFrame : public BackendTest::BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        TmRenderStateComponent& s = state();
        s.projectionMatrix = glm::perspective(std::numbers::pi / 2.0, 1.0, 10.0, 1000.0);
        s.viewMatrix = Matrix4d(1.0);
        s.viewInverseMatrix = Matrix4d(1.0);
        s.lightDirection = {0.0f, -1.0f, 0.0f};
    }
};

/// An item whose own bounds are the cube of half size `half` about `centre`.
RenderItem boxAt(const Vector3d& centre, float half = 0.5f, int mesh = 0) {
    RenderItem i = item(mesh);
    i.modelMatrix[3] = Vector4d(centre, 1.0);
    i.boundsMin = {-half, -half, -half};
    i.boundsMax = {half, half, half};
    return i;
}

// The frame's light shines along the render state's direction, or, when the
// light follows the camera, along that direction turned by the camera; the
// light matrices of every cascade look along the same world direction.
TEST_F(BackendCameraFrame, TheLightAndItsCascadesTurnWithTheCameraWhenTheLightFollowsIt) {
    // A quarter turn to the left about +y: the camera looks down -x.
    const Matrix4d turned = glm::rotate(Matrix4d(1.0), std::numbers::pi / 2.0, Vector3d(0, 1, 0));
    state().viewInverseMatrix = turned;
    state().viewMatrix = Tumbra::Math::inverse(turned);
    state().lightDirection = {0.6f, -0.6f, -1.0f};
    struct Case {
        bool follows;
        Vector3d world;
    };
    for (const Case& c : {Case{false, {0.6, -0.6, -1.0}}, Case{true, {-1.0, -0.6, -0.6}}}) {
        state().lightFollowsCamera = c.follows;
        prepareFrame();
        const Vector3d direction(getLightingData().direction);
        EXPECT_LT(Tumbra::Math::length(direction - c.world), 1e-6)
            << "follows " << c.follows << ": (" << direction.x << ", " << direction.y << ", "
            << direction.z << ")";
        const std::vector<Tumbra::Math::Matrix4f>& matrices = getLightSpaceMatrices();
        ASSERT_EQ(matrices.size(), 6u);
        for (std::size_t range = 0; range < matrices.size(); ++range) {
            // Along the light is straight into the light's clip box.
            const Vector4d along = Matrix4d(matrices[range]) * Vector4d(c.world, 0.0);
            EXPECT_NEAR(along.x, 0.0, 1e-6 * std::abs(along.z))
                << "follows " << c.follows << ", range " << range;
            EXPECT_NEAR(along.y, 0.0, 1e-6 * std::abs(along.z))
                << "follows " << c.follows << ", range " << range;
            EXPECT_GT(along.z, 0.0) << "follows " << c.follows << ", range " << range;
        }
    }
}

TEST(BackendCascades, FiveSplitsOfTenTimesAHundredToTheIOverFive) {
    EXPECT_EQ(getShadowMapCascadeCount(), 5u);
    const std::vector<float>& levels = getShadowCascadeLevels();
    const std::vector<float> expected{25.1189f, 63.0957f, 158.489f, 398.107f, 1000.0f};
    ASSERT_EQ(levels.size(), expected.size());
    for (std::size_t i = 0; i < levels.size(); ++i)
        EXPECT_NEAR(levels[i], expected[i], 1e-3) << "split " << i + 1;
}

// One light matrix per depth range (near to the first split, split to split,
// the last split to the far plane), each taking its slice of the view into
// its clip box.
TEST_F(BackendCameraFrame, LightMatricesFrameTheirSliceOfTheView) {
    state().farPlane = 2000.0f;
    prepareFrame();
    const std::vector<Tumbra::Math::Matrix4f>& matrices = getLightSpaceMatrices();
    ASSERT_EQ(matrices.size(), 6u);
    const auto corners =
        Tumbra::Util3D::GetFrustumCornersWorldSpace2(state().projectionMatrix, state().viewMatrix);
    std::vector<double> bounds{10.0};
    for (float split : getShadowCascadeLevels()) bounds.push_back(split);
    bounds.push_back(2000.0);
    for (std::size_t range = 0; range < matrices.size(); ++range) {
        const auto slice =
            frustumSlice(corners, state().viewMatrix, bounds[range], bounds[range + 1]);
        for (std::size_t i = 0; i < slice.size(); ++i) {
            EXPECT_NEAR(-slice[i].z, bounds[range + (i < 4 ? 0 : 1)], 1e-9 * bounds.back());
            const Vector4d clip = Matrix4d(matrices[range]) * Vector4d(slice[i], 1.0);
            for (int axis = 0; axis < 3; ++axis)
                EXPECT_LE(std::abs(clip[axis]), 1.0 + 1e-3) << "range " << range << " corner " << i;
        }
    }
}

// A caster belongs to the cascades whose light box it meets, including
// those it shades from above the slice; an item without bounds to all.
TEST_F(BackendCameraFrame, CasterListsHoldWhatCanShadeEachCascade) {
    struct Case {
        const char* what;
        RenderItem caster;
        std::vector<int> cascades;
    };
    RenderItem unbounded = item(-1);
    const Case cases[] = {
        {"near the camera", boxAt({0, 0, -15}), {0}},
        {"at depth 300", boxAt({0, 0, -300}), {3}},
        {"high above the near slice", boxAt({0, 500, -15}), {0}},
        {"below the near slice", boxAt({0, -500, -15}), {}},
        {"far to the side", boxAt({5000, 0, -15}), {}},
        {"spanning two slices", boxAt({0, 0, -25}, 2.0f), {0, 1}},
        {"without bounds", unbounded, {0, 1, 2, 3, 4}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        RenderItem caster = cases[i].caster;
        caster.value = int(i);
        addShaded(caster);
    }
    prepareFrame();
    const auto& casters = getShadowMapCascadeRenderItems();
    ASSERT_EQ(casters.size(), 5u);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        std::vector<int> in;
        for (int cascade = 0; cascade < 5; ++cascade)
            for (const RenderItem* c : casters[std::size_t(cascade)])
                if (c->value == int(i)) in.push_back(cascade);
        EXPECT_EQ(in, cases[i].cascades) << cases[i].what;
    }
}

// Items wholly outside the view frustum leave the lit, filled immediate and
// ghost lists; items partly inside or without bounds stay; the lists drawn
// with screen offsets are not culled.
TEST_F(BackendCameraFrame, CullingDropsWhatLiesWhollyOutsideTheView) {
    struct Case {
        const char* what;
        RenderItem item;
        bool kept;
    };
    const Case cases[] = {
        {"in front", boxAt({0, 0, -50}), true},
        {"behind the camera", boxAt({0, 0, 50}), false},
        {"before the near plane", boxAt({0, 0, -5}, 1.0f), false},
        {"beyond the far plane", boxAt({0, 0, -2000}), false},
        {"to the left", boxAt({-100, 0, -50}), false},
        {"across the left plane", boxAt({-50, 0, -50}, 2.0f), true},
        {"without bounds", item(-1), true},
    };
    for (const Case& c : cases) {
        addShaded(c.item);
        addImmediateFilled(c.item);
        addWireframe(c.item);
    }
    addGhostFrames({{cases[1].item, cases[0].item}});
    prepareFrame();
    const auto& lit = getShadedRenderItems();
    const auto& filled = getImmediateFilledRenderItems(TmRenderLayer::kInside);
    const auto holds = [](const std::vector<RenderItem>& list, const RenderItem& wanted) {
        return std::any_of(list.begin(), list.end(), [&](const RenderItem& i) {
            return i.modelMatrix == wanted.modelMatrix && i.boundsMax == wanted.boundsMax;
        });
    };
    std::size_t kept = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(holds(lit, c.item), c.kept) << c.what;
        EXPECT_EQ(holds(filled, c.item), c.kept) << c.what;
        kept += c.kept;
    }
    EXPECT_EQ(lit.size(), kept);
    EXPECT_EQ(filled.size(), kept);
    EXPECT_EQ(getWireframeRenderItems().size(), std::size(cases));
    ASSERT_EQ(getGhostFrameRenderItems().at(0).size(), 1u);
    EXPECT_EQ(getGhostFrameRenderItems()[0][0].modelMatrix, cases[0].item.modelMatrix);
}

// The mesh's bounds stand for an item without its own, under its model matrix.
TEST(BackendCulling, FrustumPlanesAndWorldBounds) {
    const Frustum frustum = frustumOf(glm::ortho(-1.0, 1.0, -1.0, 1.0, 1.0, 3.0));
    struct Case {
        Tumbra::Math::Vector3f min, max;
        bool outside;
    };
    for (const Case& c : {Case{{-0.5f, -0.5f, -2.0f}, {0.5f, 0.5f, -1.5f}, false},
                          Case{{1.5f, -0.5f, -2.0f}, {2.5f, 0.5f, -1.5f}, true},
                          Case{{0.9f, 0.9f, -3.5f}, {1.1f, 1.1f, -2.9f}, false},
                          Case{{-0.5f, -0.5f, -0.9f}, {0.5f, 0.5f, 0.0f}, true}}) {
        Aabb box;
        box.expand(c.min);
        box.expand(c.max);
        EXPECT_EQ(isOutside(frustum, box), c.outside) << c.min.x << " " << c.min.z;
    }
    EXPECT_FALSE(isOutside(frustum, Aabb{})) << "unknown bounds are never culled";

    RenderItem i = item(-1);
    i.modelMatrix = glm::scale(glm::translate(Matrix4d(1.0), Vector3d(10, 0, 0)), Vector3d(2.0));
    i.boundsMin = {-1, -1, -1};
    i.boundsMax = {1, 1, 1};
    const Aabb world = worldBoundsOf(i, MeshSpace::kShared);
    EXPECT_NEAR(world.min.x, 8.0f, 1e-5);
    EXPECT_NEAR(world.max.x, 12.0f, 1e-5);
    EXPECT_LE(world.min.x, 8.0f) << "rounded outwards";
    EXPECT_TRUE(worldBoundsOf(item(-1), MeshSpace::kShared).empty());
}

TEST(BackendUtil3D, FrustumCornersAndBounds) {
    const auto corners = Tumbra::Util3D::GetFrustumCornersWorldSpace2(
        glm::ortho(-1.0, 2.0, -3.0, 4.0, 5.0, 6.0),
        glm::translate(Matrix4d(1.0), Vector3d(0, 0, -1)));
    // View space x -1..2, y -3..4, depth 5..6; the view moved the world by -1 in z.
    const auto near = [](const Vector3d& a, const Vector3d& b) {
        return Tumbra::Math::length(a - b) < 1e-12;
    };
    EXPECT_TRUE(near(corners[0], {-1, -3, -4}));
    EXPECT_TRUE(near(corners[1], {2, -3, -4}));
    EXPECT_TRUE(near(corners[2], {-1, 4, -4}));
    EXPECT_TRUE(near(corners[7], {2, 4, -5}));
    const TmBoundingBox box =
        Tumbra::Util3D::ComputeAABB2(std::vector<Vector3d>(corners.begin(), corners.end()));
    EXPECT_TRUE(near(box.minPos, {-1, -3, -5}));
    EXPECT_TRUE(near(box.maxPos, {2, 4, -4}));
    const TmBoundingBox none = Tumbra::Util3D::ComputeAABB2({});
    EXPECT_EQ(none.minPos, Vector3d(0.0));
    EXPECT_EQ(none.maxPos, Vector3d(0.0));
}

}  // namespace
