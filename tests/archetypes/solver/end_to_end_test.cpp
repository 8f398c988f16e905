#include <gtest/gtest.h>

#include <cmath>

#include "tests/archetypes/solver/drop_host.h"

namespace {

using Tumbra::ecs::entity;
using Tumbra::Math::Vector3d;

constexpr double kGravity = 982.0;  ///< cm/s², the solver's default
constexpr double kRadius = 10.0;    ///< cm

class EndToEnd : public SolverSession {
protected:
    Vector3d position(entity marker) const {
        return Vector3d(TmSceneGetOutputMatrix(marker, solver)[3]);
    }
};

// A sphere released 1 m above the origin falls as mechanics says until it
// meets a ground 1 m below, then rests on it.
TEST_F(EndToEnd, ASphereFallsFreelyThenRestsOnTheGround) {
    const entity sphere = host.member(TmArchetype::kMarker, "sphere", solver, solver);
    (void)host.setLinear(sphere, "shapeRadius", kRadius, false);
    host.place(sphere, {0, 100, 0});
    (void)host.ground(solver, 500, -100);

    host.show(solver, 0);
    ASSERT_NEAR(position(sphere).y, 100, 1e-9);
    for (int frame = 1; frame <= 12; ++frame) host.show(solver, frame);
    const double t = 12 / DropHost::kRate;
    const double fallen = 100 - position(sphere).y;
    // Semi-implicit Euler over n steps of h falls g h² n (n + 1) / 2: ahead of
    // g t² / 2 by h / t (1.04% here).
    const int n = 12 * 8;
    const double h = t / n;
    EXPECT_NEAR(fallen, kGravity * h * h * n * (n + 1) / 2, 1e-6 * fallen) << "after " << t << " s";
    EXPECT_NEAR(fallen, kGravity * t * t / 2, (h / t + 1e-6) * kGravity * t * t / 2);
    const Tumbra::TmSimulationSample& sample = *TmCurrentSimulationSample(solver);
    const double speed = -sample.transforms.at(sphere).linearVelocity.y;
    EXPECT_NEAR(speed, kGravity * t, 0.005 * kGravity * t) << "after " << t << " s";

    for (int frame = 13; frame <= 72; ++frame) host.show(solver, frame);
    EXPECT_NEAR(position(sphere).y, -100 + kRadius, 0.5) << "resting height";
}

// A negative friction is read as none: the box slides down the slope as a
// frictionless one does, on the slope, where it would otherwise be thrown
// along its contacts and off them.
TEST_F(EndToEnd, ABoxOfNegativeFrictionSlidesDownASlopeAsOneWithoutFriction) {
    const double a = 0.35;  ///< rad, the slope
    const Vector3d down(-std::cos(a), -std::sin(a), 0), normal(-std::sin(a), std::cos(a), 0);
    const entity slope = host.member(TmArchetype::kEnvironment, "slope", solver, solver);
    TmMesh mesh;
    for (const auto& [x, z] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}})
        mesh.vertices.emplace_back(-500.0 * x * down.x, -500.0 * x * down.y, 500.0 * z);
    mesh.indices = {0, 2, 1, 0, 3, 2};
    (void)host.setMesh(slope, "inputGeometry", mesh, false);

    const entity box = host.member(TmArchetype::kMarker, "box", solver, solver);
    (void)host.setEnum(box, "shapeType", 0, false);
    (void)host.setLinear3(box, "shapeExtents", Vector3d(20), false);
    (void)host.setScalar(box, "friction", -0.5, false);
    (void)host.setScalar(box, "restitution", 0.0, false);
    Tumbra::Math::Matrix4d pose = Tumbra::Math::translationMatrix(10.0 * normal);
    Tumbra::Math::preRotate(pose, TmEulerRotation{0, 0, a});
    (void)host.setMatrix(box, "inputMatrix", pose, false);

    host.show(solver, 0);
    for (int frame = 1; frame <= 24; ++frame) host.show(solver, frame);
    const Vector3d p = position(box);
    EXPECT_NEAR(glm::dot(p, normal), 10.0, 0.5) << "on the slope";
    const double slid = glm::dot(p, down);
    EXPECT_NEAR(slid, kGravity * std::sin(a) / 2, 0.03 * kGravity * std::sin(a) / 2)
        << "as far as without friction in 1 s";
}

}  // namespace
