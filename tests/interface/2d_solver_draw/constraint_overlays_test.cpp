#include <gtest/gtest.h>

#include "core/components/color_component.h"
#include "core/components/culled_component.h"
#include "core/components/distance_joint_component.h"
#include "core/components/drawable_component.h"
#include "core/components/drive_component.h"
#include "core/components/fields_component.h"
#include "core/components/joint_component.h"
#include "core/components/limit_component.h"
#include "core/components/marker_drawables.h"
#include "core/components/rigid_component.h"
#include "core/components/solver_component.h"
#include "core/components/solver_drawable_component.h"
#include "core/context/live_manipulator.h"
#include "core/context/selection_state.h"
#include "interface/2d_solver_draw/overlay_colors.h"
#include "interface/2d_solver_draw/overlay_drawing.h"
#include "interface/2d_solver_draw/overlay_fixture.h"
#include "interface/2d_solver_draw/overlays.h"
#include "render/util2d/px.h"

namespace {

namespace Renderer2D = Tumbra::Renderer2D;
using Tumbra::Math::Vector3d;

constexpr ImU32 kWhite = IM_COL32_WHITE;
const ImU32 kRed = Renderer2D::packed(Renderer2D::gRedColor);
const ImU32 kDim = Renderer2D::packed(Renderer2D::gDimColor);

/// Two simulated markers, "hip" at (-3, 0, 0) and "thigh" at (3, 0, 0), and
/// a constraint of each kind between them, anchored at the bodies' origins.
class ConstraintOverlays : public OverlayFixture {
protected:
    void SetUp() override {
        OverlayFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        thigh = make(TmArchetype::kMarker, "thigh");
        simulation.transforms[marker].matrix = moved({-3.0, 0.0, 0.0});
        simulation.transforms[thigh].matrix = moved({3.0, 0.0, 0.0});
        distance = make(TmArchetype::kDistanceConstraint, "distance");
        fixed = make(TmArchetype::kFixedConstraint, "fixed");
        for (const auto constraint : {distance, fixed}) {
            auto& joint = TmRegistry.get<TmJointComponent>(constraint);
            joint.parent = marker;
            joint.child = thigh;
            joint.parentFrame = joint.childFrame = Matrix4d(1.0);
        }
    }

    const ImDrawList* drawDistance(const TmDistanceJointComponent& limits) {
        animation.distanceJoints[distance] = limits;
        return inWindow([&] { Renderer2D::DistanceConstraints(solver, animation, simulation); });
    }

    const ImDrawList* drawFixed() {
        animation.fixedJoints[fixed] = {};
        return inWindow([&] { Renderer2D::FixedConstraints(solver, animation, simulation); });
    }

    static TmDistanceJointComponent limits(TmDistanceMethod method, float minimum, float maximum,
                                           float stiffness) {
        TmDistanceJointComponent c;
        c.method = method;
        c.minimum = minimum;
        c.maximum = maximum;
        c.stiffness = stiffness;
        return c;
    }

    Tumbra::ecs::entity thigh{}, distance{}, fixed{};
    Tumbra::TmSimulationSample simulation;
    Tumbra::TmAnimationSample animation;
};

TEST_F(ConstraintOverlays, ADistanceConstraintWithoutStiffnessIsNotDrawn) {
    EXPECT_EQ(drawDistance(limits(TmDistanceMethod::kCustom, 2, 4, 0))->VtxBuffer.Size, 0);
    TmRegistry.get<TmDrawableComponent>(distance).visible = false;
    EXPECT_EQ(drawDistance(limits(TmDistanceMethod::kCustom, 2, 4, 1))->VtxBuffer.Size, 0)
        << "hidden";
}

// Anchors 6 apart, allowed 2 to 4: the minimum segment in the constraint's
// colour, the pieces beyond the maximum in red for a negative stiffness,
// dim otherwise.
TEST_F(ConstraintOverlays, TheStretchedPiecesOfANegativeStiffnessAreRed) {
    clear(0, 0, 0);
    const ImDrawList* list = drawDistance(limits(TmDistanceMethod::kCustom, 2, 4, -1));
    const Pixels picture = readBack();
    savePng("distance_constraint", picture);
    const Blob red = vertices(list, kRed);
    EXPECT_EQ(vertices(list, kDim).count, 0);
    EXPECT_NEAR(red.min.x, pixel({-3, 0, 0}).x, 1.0f);
    EXPECT_NEAR(red.max.x, pixel({3, 0, 0}).x + 0.5f, 1.0f);
    const Blob white = vertices(list, kWhite);
    EXPECT_NEAR(white.min.x, pixel({-3, 0, 0}).x - Tumbra::Util2D::px(2), 1.0f) << "anchor dots";
    for (const double x : {-2.5, 2.5}) {
        const auto p = pixelAt(picture, pixel({x, 0, 0}));
        EXPECT_GT(p[0], 150) << x;
        EXPECT_LT(p[1], 60) << x;
    }
    // Between the minimum and the maximum nothing is drawn.
    EXPECT_TRUE(near(pixelAt(picture, pixel({-1.5, 0, 0})), {0, 0, 0}));
    EXPECT_GT(pixelAt(picture, pixel({0, 0, 0}))[1], 150) << "the minimum segment, white";

    const ImDrawList* dim = drawDistance(limits(TmDistanceMethod::kCustom, 2, 4, 1));
    EXPECT_EQ(vertices(dim, kRed).count, 0);
    EXPECT_GT(vertices(dim, kDim).count, 0);
}

// With method Maximum exactly at its maximum the red pieces have no length
// but are drawn, with the maximum segment from anchor to anchor.
TEST_F(ConstraintOverlays, AtItsMaximumTheMaximumSegmentIsDrawn) {
    const ImDrawList* list = drawDistance(limits(TmDistanceMethod::kMaximum, 0, 6, -1));
    const Blob red = vertices(list, kRed);
    EXPECT_GT(red.count, 0) << "zero-length pieces at the anchors";
    const Blob white = vertices(list, kWhite);
    EXPECT_NEAR(white.width(), pixel({3, 0, 0}).x - pixel({-3, 0, 0}).x + 2 * Tumbra::Util2D::px(2),
                1.5f);
}

TEST_F(ConstraintOverlays, FixedConstraintsShowWhenPulledApartAndRedWhenBroken) {
    const Blob white = vertices(drawFixed(), kWhite);
    EXPECT_NEAR(white.min.x, pixel({-3, 0, 0}).x - Tumbra::Util2D::px(2), 1.0f);
    EXPECT_NEAR(white.max.x, pixel({3, 0, 0}).x + Tumbra::Util2D::px(2), 1.0f);
    TmRegistry.get<TmJointComponent>(fixed).broken = true;
    const ImDrawList* broken = drawFixed();
    EXPECT_EQ(vertices(broken, kWhite).count, 0);
    EXPECT_GT(vertices(broken, Renderer2D::packed({0.6f, 0.2f, 0.2f, 1.0f})).count, 0);
    simulation.transforms[thigh].matrix = moved({-3.0, 0.0, 0.0});
    EXPECT_EQ(drawFixed()->VtxBuffer.Size, 0) << "the constraint holds";
}

// A bone from the parent's pivot, px(3) either side, to the child's, a
// quarter of that, in the parent's colour brightened.
TEST_F(ConstraintOverlays, TheHierarchyIsDrawnAsTaperedBones) {
    auto& joint = TmRegistry.get<TmJointComponent>(thigh);
    joint.parent = marker;
    joint.child = thigh;
    TmRegistry.get<TmColorComponent>(marker).value = {0.4f, 0.2f, 0.8f, 1.0f};
    const ImDrawList* list = inWindow([&] { Renderer2D::Hierarchy(solver, simulation); });
    // The solver has only the hip as member so far.
    EXPECT_EQ(list->VtxBuffer.Size, 0);
    ASSERT_EQ(Tumbra::Scene::assign(thigh, solver), TmStatus::kSuccess);
    list = inWindow([&] { Renderer2D::Hierarchy(solver, simulation); });
    const Blob bone = vertices(list, Renderer2D::packed({0.6f, 0.3f, 1.0f, 1.0f}));
    const float w = Tumbra::Util2D::px(3);
    EXPECT_NEAR(bone.min.x, pixel({-3, 0, 0}).x, 1.0f);
    EXPECT_NEAR(bone.max.x, pixel({3, 0, 0}).x, 1.0f);
    EXPECT_NEAR(bone.height(), 2 * w, 1.5f) << "less the anti-aliased fringe";
}

// A world-space pin: a line in the pinned body's colour from its anchor to
// the drive's target, with a dot at either end. Not for a pin held by a
// parent body, nor for a target within a pixel of the anchor.
TEST_F(ConstraintOverlays, WorldSpacePinsAreDrawnToTheirTargets) {
    const auto pin = make(TmArchetype::kPinConstraint, "pin");
    auto& joint = TmRegistry.get<TmJointComponent>(pin);
    joint.parent = Tumbra::ecs::null;
    joint.child = thigh;
    joint.childFrame = moved({0.0, 1.0, 0.0});
    simulation.rigidStates[thigh] = {};
    TmRegistry.get<TmColorComponent>(thigh).value = {0.2f, 0.8f, 0.4f, 1.0f};
    TmDriveComponent drive;
    drive.target = moved({3.0, 4.0, 0.0});
    animation.drives[pin] = drive;
    const auto drawDrives = [&] {
        return inWindow([&] { Renderer2D::Drives(solver, animation, simulation); });
    };
    const Blob pinned = vertices(drawDrives(), Renderer2D::packed({0.2f, 0.8f, 0.4f, 1.0f}));
    const float r = Tumbra::Util2D::px(2);
    EXPECT_NEAR(pinned.min.y, pixel({3, 5, 0}).y - r, 1.0f) << "the target";
    EXPECT_NEAR(pinned.max.y, pixel({3, 1, 0}).y + r, 1.0f) << "the anchor";
    EXPECT_NEAR(pinned.centre().x, pixel({3, 0, 0}).x, 1.0f);

    animation.drives[pin].target = moved({3.0, 0.01, 0.0});
    EXPECT_EQ(drawDrives()->VtxBuffer.Size, 0) << "within a pixel";
    animation.drives[pin].target = moved({3.0, 4.0, 0.0});
    joint.parent = marker;
    EXPECT_EQ(drawDrives()->VtxBuffer.Size, 0) << "held by a parent";
}

// A dot at each contact point and a line along its impulse over the body's
// mass; a contact outside the frustum ends the body's contacts.
TEST_F(ConstraintOverlays, ContactsShowTheirImpulses) {
    TmRegistry.get<TmSolverComponent>(solver).sceneScale = 2.0f;
    TmRegistry.get<TmRigidComponent>(marker).mass = 2.0f;
    TmContactPointInfo first;
    first.position = Vector3d(2.0, 2.0, 0.0);
    first.impulse = Vector3d(0.0, 400.0, 0.0);
    TmContactPointInfo outside;
    outside.position = Vector3d(60.0, 0.0, 0.0);
    TmContactPointInfo after;
    after.position = Vector3d(-10.0, 0.0, 0.0);
    simulation.contacts[marker] = {first, outside, after};
    ImVec4 rgb(0, 0, 0, 1);
    ImGui::ColorConvertHSVtoRGB(0.05f, 0.5f, 1.0f, rgb.x, rgb.y, rgb.z);
    const ImDrawList* list = inWindow([&] { Renderer2D::Contacts(solver, simulation); });
    const Blob contact = vertices(list, ImGui::ColorConvertFloat4ToU32(rgb));
    const float r = Tumbra::Util2D::px(3);
    EXPECT_NEAR(contact.min.x, pixel({1, 1, 0}).x - r + 0.5f, 1.0f);
    EXPECT_NEAR(contact.max.x, pixel({1, 1, 0}).x + r - 0.5f, 1.0f)
        << "nothing after the outside one";
    EXPECT_NEAR(contact.min.y, pixel({1, 3, 0}).y + 0.5f, 1.0f) << "the impulse's end";
    EXPECT_NEAR(contact.max.y, pixel({1, 1, 0}).y + r - 0.5f, 1.0f);
}

// The twist axis in green and the swing axis in red at the child's joint
// frame, for the selected marker only while the solver draws the
// selection's limits.
TEST_F(ConstraintOverlays, LimitsShowTheTwistAndSwingAxes) {
    ASSERT_EQ(Tumbra::Scene::assign(thigh, solver), TmStatus::kSuccess);
    auto& joint = TmRegistry.get<TmJointComponent>(thigh);
    joint.parent = marker;
    joint.child = thigh;
    auto& limit = TmRegistry.emplace_or_replace<TmLimitComponent>(thigh);
    limit.twist = 0.5f;
    limit.swing1 = 0.5f;
    TmRegistry.emplace_or_replace<TmLimitDrawableComponent>(thigh);
    Tumbra::TmOutputSample output;
    output.transforms = simulation.transforms;
    auto& draws = TmRegistry.get<TmSolverDrawableComponent>(solver);
    draws.drawLimits = TmDrawLimits::kAlways;
    const auto drawLimits = [&] { return inWindow([&] { Renderer2D::Limits(solver, output); }); };
    const ImDrawList* list = drawLimits();
    const Blob twist = vertices(list, IM_COL32(0, 255, 0, 255));
    const Blob swing = vertices(list, IM_COL32(255, 0, 0, 255));
    EXPECT_NEAR(twist.centre().x, pixel({3, 0, 0}).x + 0.5f, 1.0f);
    EXPECT_NEAR(twist.min.y, pixel({3, 1, 0}).y + 0.5f, 1.0f);
    EXPECT_NEAR(twist.max.y, pixel({3, 0, 0}).y + 0.5f, 1.0f);
    EXPECT_NEAR(swing.max.x, pixel({4, 0, 0}).x + 0.5f, 1.0f);
    EXPECT_NEAR(swing.centre().y, pixel({3, 0, 0}).y + 0.5f, 1.0f);

    draws.drawLimits = TmDrawLimits::kSelected;
    EXPECT_EQ(drawLimits()->VtxBuffer.Size, 0) << "not selected";
    TmGlobals->get<TmSelection>().lead = thigh;
    EXPECT_GT(drawLimits()->VtxBuffer.Size, 0) << "selected";
    TmRegistry.emplace<TmCulledComponent>(thigh);
    EXPECT_EQ(drawLimits()->VtxBuffer.Size, 0) << "culled";
}

// Submitted in wireframe style in Live Mode with pins left out, the pins'
// drives are not drawn but the distance constraints are.
TEST_F(ConstraintOverlays, LiveModeWithoutPinsStillDrawsTheConstraints) {
    const auto pin = make(TmArchetype::kPinConstraint, "pin");
    auto& joint = TmRegistry.get<TmJointComponent>(pin);
    joint.parent = Tumbra::ecs::null;
    joint.child = thigh;
    simulation.rigidStates[thigh] = {};
    const TmColor pinned{0.2f, 0.8f, 0.4f, 1.0f};
    TmRegistry.get<TmColorComponent>(thigh).value = pinned;
    animation.drives[pin].target = moved({3.0, 4.0, 0.0});
    animation.distanceJoints[distance] = limits(TmDistanceMethod::kCustom, 2, 4, -1);
    fill({}, simulation, animation);
    TmGlobals->get<TmRenderStateComponent>().displayStyle =
        TmRenderStateComponent::DisplayStyle::kDisplayWireFrame;
    auto& manipulator = TmGlobals->get<TmManipulator>();
    manipulator.active = true;
    manipulator.mode = TmMode::kLiveMode;
    for (const bool includePins : {false, true}) {
        TmGlobals->get<TmLiveManipulator>().includePins = includePins;
        frame([&] { ASSERT_EQ(Renderer2D::submitScene(solver), TmStatus::kSuccess); });
        const ImDrawList* list = window(viewWindowName().c_str())->DrawList;
        EXPECT_EQ(vertices(list, Renderer2D::packed(pinned)).count > 0, includePins);
        EXPECT_GT(vertices(list, kRed).count, 0) << includePins;
    }
}

/// Field lines of one colour per point.
class FieldOverlays : public ConstraintOverlays {
protected:
    static TmFieldsDrawableComponent::Line line(std::vector<Vector3d> points) {
        TmFieldsDrawableComponent::Line l;
        l.points = std::move(points);
        for (std::size_t i = 0; i < l.points.size(); ++i)
            l.colors.push_back(TmColor(0.1f * float(i + 1), 0.5f, 0.5f, 1.0f));
        return l;
    }
    static ImU32 colour(std::size_t i) {
        return Renderer2D::packed(TmColor(0.1f * float(i + 1), 0.5f, 0.5f, 1.0f));
    }

    const ImDrawList* drawFields(std::vector<TmFieldsDrawableComponent::Line> lines) {
        TmRegistry.emplace_or_replace<TmFieldsDrawableComponent>(solver).lines = std::move(lines);
        return inWindow([&] { Renderer2D::Fields(solver, simulation); });
    }
};

TEST_F(FieldOverlays, ALineOfFewerThanThreePointsIsNotDrawn) {
    EXPECT_EQ(drawFields({line({{0, 0, 0}, {1, 0, 0}})})->VtxBuffer.Size, 0);
}

// A dot at the first point; each segment but the one into the last point
// in the colour of its end.
TEST_F(FieldOverlays, ALineIsDrawnUpToItsLastSegment) {
    const ImDrawList* list =
        drawFields({line({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}})});
    EXPECT_TRUE(spot(vertices(list, colour(0)), pixel({0, 0, 0}), Tumbra::Util2D::px(1.5)));
    for (std::size_t i = 1; i <= 3; ++i) {
        const Blob segment = vertices(list, colour(i));
        EXPECT_NEAR(segment.min.x, pixel({double(i) - 1, 0, 0}).x, 1.0f) << i;
        EXPECT_NEAR(segment.max.x, pixel({double(i), 0, 0}).x + 0.5f, 1.0f) << i;
    }
    EXPECT_EQ(vertices(list, colour(4)).count, 0) << "the segment into the last point";
}

TEST_F(FieldOverlays, ALineStopsWhereItLeavesTheFrustumOrTurnsBack) {
    const ImDrawList* leaving =
        drawFields({line({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 20, 0}, {4, 0, 0}})});
    EXPECT_GT(vertices(leaving, colour(0)).count, 0);
    EXPECT_GT(vertices(leaving, colour(1)).count, 0);
    EXPECT_EQ(vertices(leaving, colour(2)).count, 0);
    const ImDrawList* turning =
        drawFields({line({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0.5, 0.1, 0}, {0, 0, 0}, {1, 0, 0}})});
    EXPECT_GT(vertices(turning, colour(1)).count, 0);
    EXPECT_EQ(vertices(turning, colour(2)).count, 0) << "the turn back at the fourth point";
    EXPECT_EQ(drawFields({line({{0, 20, 0}, {1, 0, 0}, {2, 0, 0}})})->VtxBuffer.Size, 0)
        << "the first point outside";
}

}  // namespace
