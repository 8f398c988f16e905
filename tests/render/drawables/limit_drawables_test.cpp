#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/components/change_flags.h"
#include "core/components/joint_component.h"
#include "core/components/limit_component.h"
#include "core/components/rest_component.h"
#include "core/components/solver_drawable_component.h"
#include "core/context/selection_state.h"
#include "render/backend/meshes.h"
#include "render/drawables/drawables_fixture.h"
#include "render/drawables/limit_drawables.h"
#include "render/drawables/limit_meshes.h"
#include "render/scene/drawable.h"
#include "scene/connections/membership.h"

namespace {

using namespace Tumbra::Renderer3D;
using Tumbra::ecs::entity;

/// Every vertex of the mesh meets the test.
template <typename Test>
bool everyVertex(const VertexBufferData& mesh, Test test) {
    for (const Vertex& v : mesh.vertices)
        if (!test(Tumbra::Math::Vector3d(v.position[0], v.position[1], v.position[2])))
            return false;
    return true;
}

TmLimitComponent limitOf(float twist, float swing1, float swing2, float x, float y, float z) {
    TmLimitComponent limit;
    limit.enabled = true;
    limit.twist = twist;
    limit.swing1 = swing1;
    limit.swing2 = swing2;
    limit.x = x;
    limit.y = y;
    limit.z = z;
    return limit;
}

TEST(LimitMeshes, EachGizmoLiesInItsPlaneInItsColourAtTheJointFrame) {
    using V = Tumbra::Math::Vector3d;
    const Tumbra::Math::Matrix4d frame = glm::translate(Tumbra::Math::Matrix4d(1.0), V(0, 0, 4));
    auto flat = [](int axis) {
        return [axis](const V& p) { return std::abs(p[axis] - (axis == 2 ? 4.0 : 0.0)) < 1e-5; };
    };
    struct Case {
        const char* name;
        TmLimitComponent limit;
        int flatAxis;  ///< the twist or swing lies in the plane normal to it; -1: the cone
    };
    const std::vector<Case> cases = {
        {"twist", limitOf(0.5f, -1, -1, -1, -1, -1), 0},
        {"swing1 only", limitOf(-1, 0.5f, 0, -1, -1, -1), 1},
        {"swing2 only", limitOf(-1, 0, 0.5f, -1, -1, -1), 2},
        {"both swings", limitOf(-1, 0.5f, 0.3f, -1, -1, -1), -1},
    };
    for (const Case& c : cases) {
        const LimitMeshes meshes = buildLimitMeshes(c.limit, frame, 2.0);
        const bool twist = c.limit.twist > 0.0f;
        const VertexBufferData& mesh = twist ? meshes.twist : meshes.swing;
        EXPECT_TRUE((twist ? meshes.swing : meshes.twist).vertices.empty()) << c.name;
        EXPECT_TRUE(meshes.linear.vertices.empty()) << c.name;
        ASSERT_FALSE(mesh.vertices.empty()) << c.name;
        const std::array<float, 3> color =
            twist ? std::array{0.0f, 1.0f, 0.0f} : std::array{1.0f, 0.0f, 0.0f};
        EXPECT_EQ(mesh.vertices[1].normal, color) << c.name << ": the colour in the normal slot";
        if (c.flatAxis >= 0)
            EXPECT_TRUE(everyVertex(mesh, flat(c.flatAxis))) << c.name;
        else
            EXPECT_TRUE(everyVertex(mesh, [](const V& p) { return p.x >= -1e-9; }))
                << c.name << ": the cone opens along the frame's X";
        EXPECT_TRUE(everyVertex(
            mesh, [](const V& p) { return Tumbra::Math::length(p - V(0, 0, 4)) <= 2.0 + 1e-5; }))
            << c.name << ": size 2";
    }
    TmLimitComponent stiffless = limitOf(0.5f, 0.5f, 0.5f, 1, 1, 1);
    stiffless.angularStiffness = 0.0f;
    stiffless.linearStiffness = 0.0f;
    const LimitMeshes none = buildLimitMeshes(stiffless, frame, 2.0);
    EXPECT_TRUE(none.twist.vertices.empty() && none.swing.vertices.empty() &&
                none.linear.vertices.empty());
}

TEST(LimitMeshes, TheLinearGizmoSpansEachLimitedAxisByItsLimitTimesTheSize) {
    struct Case {
        float x, y, z;
        std::size_t vertices;
    };
    const std::vector<Case> cases = {
        {1.0f, 2.0f, 3.0f, 8}, {1.0f, 2.0f, -1.0f, 4}, {-1.0f, 2.0f, 0.0f, 2}, {0, 0, 0, 0}};
    for (const Case& c : cases) {
        const VertexBufferData mesh =
            buildLimitMeshes(limitOf(-1, -1, -1, c.x, c.y, c.z), Tumbra::Math::Matrix4d(1.0), 0.5)
                .linear;
        ASSERT_EQ(mesh.vertices.size(), c.vertices) << c.x << ", " << c.y << ", " << c.z;
        const float limits[3] = {c.x, c.y, c.z};
        for (int axis = 0; axis < 3; ++axis) {
            float extent = 0.0f;
            for (const Vertex& v : mesh.vertices)
                extent = std::max(extent, std::abs(v.position[std::size_t(axis)]));
            EXPECT_FLOAT_EQ(extent, limits[axis] > 0 ? 0.5f * limits[axis] : 0.0f)
                << "axis " << axis << " of " << c.x << ", " << c.y << ", " << c.z;
        }
    }
}

/// The marker "hip" jointed to the marker "thigh" by a twist and swing
/// limit, both in the output transforms.
class LimitDrawables : public DrawablesFixture {
protected:
    void SetUp() override {
        DrawablesFixture::SetUp();
        parent = make(TmArchetype::kMarker, "thigh");
        ASSERT_EQ(Tumbra::Scene::assign(parent, solver), TmStatus::kSuccess);
        auto& joint = get<TmJointComponent>(marker);
        joint.parent = parent;
        joint.child = marker;
        joint.parentFrame = translate(Vector3d(1.0, 0.0, 0.0));
        get<TmLimitComponent>(marker) = limitOf(0.5f, 0.4f, 0.4f, -1, -1, -1);
        get<TmJointChangedComponent>(marker).value = true;
        transforms[marker].matrix = translate(Vector3d(1.0, 0.0, 0.0));
        transforms[parent].matrix = translate(Vector3d(0.0, 3.0, 0.0));
        ensure<TmRestComponent>(solver).matrix = translate(Vector3d(0.0, 0.0, -2.0));
    }

    TmSolverDrawableComponent& drawing() { return get<TmSolverDrawableComponent>(solver); }

    std::vector<std::string> submittedNames() {
        submitLimits(transforms, solver);
        std::vector<std::string> names;
        for (const RenderItem& item : lists().limits) names.push_back(item.name);
        Backend::clearRenderLists();
        Immediate::clear();
        return names;
    }

    entity parent{};
    Transforms transforms;
};

TEST_F(LimitDrawables, LimitsShowByTheDrawLimitsModeTheLeadAndLimitMode) {
    updateLimitMeshes(transforms);
    struct Case {
        const char* name;
        TmDrawLimits drawLimits;
        bool lead, solverSelected;
        TmMode mode;  ///< kPlaybackMode: the manipulator is not active
        bool shown;
    };
    const auto never = TmDrawLimits::kNever;
    const auto selected = TmDrawLimits::kSelected;
    const auto always = TmDrawLimits::kAlways;
    const auto playback = TmMode::kPlaybackMode;
    const std::vector<Case> cases = {
        {"never", never, true, false, playback, false},
        {"always", always, false, false, playback, true},
        {"always, manipulating", always, false, false, TmMode::kShapeMode, false},
        {"always, limit mode", always, false, false, TmMode::kLimitMode, true},
        {"never, limit mode", never, false, false, TmMode::kLimitMode, true},
        {"selected, not lead", selected, false, false, playback, false},
        {"selected, lead", selected, true, false, playback, true},
        {"selected, lead, solver selected", selected, true, true, playback, false},
    };
    for (const Case& c : cases) {
        drawing().drawLimits = c.drawLimits;
        TmGlobals->get<TmSelection>().lead = c.lead ? marker : Tumbra::ecs::null;
        get<TmDrawableComponent>(solver).flag = c.solverSelected;
        auto& manipulator = TmGlobals->get<TmManipulator>();
        manipulator.active = c.mode != playback;
        manipulator.mode = c.mode;
        const std::vector<std::string> names = submittedNames();
        EXPECT_EQ(names.size(), c.shown ? 2u : 0u) << c.name;
    }
}

TEST_F(LimitDrawables, ItemsAreNamedPerGizmoAndPlacedAtTheParent) {
    get<TmLimitComponent>(marker).x = 1.0f;
    updateLimitMeshes(transforms);
    drawing().drawLimits = TmDrawLimits::kAlways;
    submitLimits(transforms, solver);
    ASSERT_EQ(lists().limits.size(), 3u);
    const auto& indices = get<Tumbra::LimitMeshIndexComponent>(marker);
    const std::vector<std::pair<std::string, int>> expected = {
        {"hip_linear", indices.linearMeshIndex},
        {"hip_twist", indices.twistMeshIndex},
        {"hip_swing", indices.swingMeshIndex}};
    for (std::size_t i = 0; i < 3; ++i) {
        const RenderItem& item = lists().limits[i];
        EXPECT_EQ(item.name, expected[i].first);
        EXPECT_EQ(item.meshIndex, expected[i].second) << item.name;
        EXPECT_GE(item.meshIndex, 0) << item.name;
        EXPECT_EQ(item.primitiveMode, TmPrimitiveMode::kLines);
        EXPECT_TRUE(near(item.modelMatrix, translate(Vector3d(0.0, 3.0, -2.0)))) << item.name;
    }
    EXPECT_FALSE(get<TmJointChangedComponent>(marker).value) << "cleared by the rebuild";

    // The angle lines: green (twist) and red (swing) from the child's joint
    // frame, 3 pixels wide, the thickness put back.
    const auto& queue = Immediate::queue();
    ASSERT_EQ(queue.size(), 2u);
    EXPECT_TRUE(near(queue[0].item.color, {0.0f, 1.0f, 0.0f, 1.0f}));
    EXPECT_TRUE(near(queue[1].item.color, {1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(queue[1].item.lineThickness, 3.0f);
    EXPECT_EQ(queue[1].data.vertices[0].position, (std::array{1.0f, 0.0f, 0.0f}));
    EXPECT_EQ(queue[1].data.vertices[1].position, (std::array{2.0f, 0.0f, 0.0f}));
    EXPECT_EQ(Immediate::getLineThickness(), 1.0f);
}

TEST_F(LimitDrawables, MeshesAreRebuiltWhenTheJointChangesOrTheGlobalScaleDoes) {
    auto swingExtent = [&] {
        const auto& indices = get<Tumbra::LimitMeshIndexComponent>(marker);
        const Aabb* box =
            Backend::getMeshBounds(Backend::MeshSpace::kDetached, indices.swingMeshIndex);
        return box ? box->max.x - box->min.x : -1.0f;
    };
    updateLimitMeshes(transforms);
    const float unit = swingExtent();
    EXPECT_GT(unit, 0.5f);
    get<TmDrawableComponent>(marker).drawScale = 2.0;
    updateLimitMeshes(transforms);
    EXPECT_FLOAT_EQ(swingExtent(), unit) << "the draw scale alone rebuilds nothing";
    TmGlobals->get<TmApplicationStateComponent>().globalScale = 0.5;
    updateLimitMeshes(transforms);
    EXPECT_FLOAT_EQ(swingExtent(), unit) << "2 x 0.5";
    get<TmJointChangedComponent>(marker).value = true;
    TmGlobals->get<TmApplicationStateComponent>().globalScale = 1.0;
    updateLimitMeshes(transforms);
    EXPECT_FLOAT_EQ(swingExtent(), 2.0f * unit);
    EXPECT_FALSE(get<TmJointChangedComponent>(marker).value);
}

TEST_F(LimitDrawables, ARendererStartedAgainBuildsTheMeshesAnew) {
    updateLimitMeshes(transforms);
    ASSERT_EQ(Tumbra::Renderer3D::destroy(), TmStatus::kSuccess);
    ASSERT_EQ(Backend::init(nullptr), TmStatus::kSuccess);
    updateLimitMeshes(transforms);
    const auto& indices = get<Tumbra::LimitMeshIndexComponent>(marker);
    EXPECT_NE(Backend::getMeshBounds(Backend::MeshSpace::kDetached, indices.swingMeshIndex),
              nullptr)
        << "swing mesh " << indices.swingMeshIndex << " is not the new renderer's";
}

TEST_F(LimitDrawables, NoLimitsForADeadParentAndAMissingMeshIsReported) {
    drawing().drawLimits = TmDrawLimits::kAlways;
    EXPECT_TRUE(submittedNames().empty());
    EXPECT_EQ(debug.str(), "--> This should never happen!\n");
    updateLimitMeshes(transforms);
    get<TmJointComponent>(marker).parent = TmRegistry.create();
    TmRegistry.destroy(get<TmJointComponent>(marker).parent);
    EXPECT_TRUE(submittedNames().empty());
    get<TmJointComponent>(marker).parent = parent;
    get<TmLimitComponent>(marker).enabled = false;
    EXPECT_TRUE(submittedNames().empty());
}

}  // namespace
