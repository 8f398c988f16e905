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

}  // namespace
