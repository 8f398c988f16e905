#include "archetypes/post_process/post_process_fixture.h"
#include "core/components/joint_component.h"
#include "core/components/marker_ui_component.h"
#include "core/components/pivot_component.h"
#include "core/components/scale_component.h"
#include "core/math/rotation.h"
#include "scene/entities/entity_printer.h"

namespace {

namespace PostProcess = Tumbra::PostProcess;
namespace Math = Tumbra::Math;

using JointsStep = PostProcessFixture;

/// The parent at (0, 10, 0) turned a quarter about Z, the child ("hip")
/// 5 along the parent's X, both at rest.
class JointFrames : public PostProcessFixture {
protected:
    void SetUp() override {
        PostProcessFixture::SetUp();
        thigh = member("thigh");
        parent(thigh, marker);
        rest(marker, at(Vector3d(0, 10, 0)) * Math::toMatrix(TmEulerRotation{0, 0, kQuarter}));
        rest(thigh, at(Vector3d(0, 15, 0)));
    }
    static constexpr double kQuarter = 1.5707963267948966;
    entity thigh{};
};

TEST_F(JointFrames, FramesSitAtThePivotInBothRestSpacesWithoutScale) {
    get<TmScaleComponent>(thigh).value = Vector3d(2, 4, 1);
    get<TmPivotComponent>(thigh).rotatePivot = Vector3d(2, 4, 0);  // (1, 1, 0) unscaled
    auto& ui = get<TmMarkerUIComponent>(thigh);
    ui.parentFrame = Math::scalingMatrix(Vector3d(3)) * at(Vector3d(7, 7, 7));
    ui.childFrame = Math::toMatrix(TmEulerRotation{kQuarter, 0, 0});
    PostProcess::Joints(solver);
    const auto& joint = get<TmJointComponent>(thigh);
    // The pivot (1, 16, 0) seen from the parent: 6 up its X, 1 down its Y.
    const Vector3d inParent = Math::translation(joint.parentFrame);
    EXPECT_NEAR(inParent.x, 6.0, 1e-12);
    EXPECT_NEAR(inParent.y, -1.0, 1e-12);
    EXPECT_NEAR(inParent.z, 0.0, 1e-12);
    EXPECT_NEAR(Math::scaleFromMatrix(joint.parentFrame).x, 1.0, 1e-12);
    EXPECT_EQ(Math::translation(joint.childFrame), Vector3d(1, 1, 0));
    EXPECT_NEAR(joint.childFrame[1][2], 1.0, 1e-12);  // the child frame's Y is the body's Z
}

TEST_F(JointFrames, AZeroScaleAxisGivesAPivotOfZeroThere) {
    get<TmScaleComponent>(thigh).value = Vector3d(0, 1, 1);
    get<TmPivotComponent>(thigh).rotatePivot = Vector3d(0, 2, 0);
    PostProcess::Joints(solver);
    EXPECT_EQ(Math::translation(get<TmJointComponent>(thigh).childFrame), Vector3d(0, 2, 0));
}

TEST_F(JointFrames, AnUnreadableRestMatrixSkipsTheMarkerWithAWarning) {
    const entity shin = member("shin");
    parent(shin, thigh);
    const entity foot = member("foot");
    const entity toe = member("toe");
    parent(toe, foot);  // neither has a rest pose
    rest(toe, at(Vector3d(1)));
    get<TmJointComponent>(shin).childFrame = at(Vector3d(9));
    PostProcess::Joints(solver);
    EXPECT_TRUE(logged("Failed to get rest matrix for child " + Tumbra::Scene::describe(shin) +
                       " @ " + Tumbra::Scene::describe(solver)))
        << records();
    EXPECT_TRUE(logged("Failed to get rest matrix for parent " + Tumbra::Scene::describe(foot) +
                       " or " + Tumbra::Scene::describe(toe)))
        << records();
    EXPECT_EQ(Math::translation(get<TmJointComponent>(shin).childFrame), Vector3d(9));
    const Vector3d thighInParent = Math::translation(get<TmJointComponent>(thigh).parentFrame);
    EXPECT_NEAR(glm::distance(thighInParent, Vector3d(5, 0, 0)), 0.0, 1e-12);
}

TEST_F(JointsStep, NoRecordedPoseAtAllIsSkippedToo) {
    const entity child = member("child");
    parent(child, marker);
    PostProcess::Joints(solver);
    EXPECT_TRUE(logged("Failed to get rest matrix for child")) << records();
    EXPECT_EQ(get<TmJointComponent>(child).parentFrame, Matrix4d(1.0));
}

}  // namespace
