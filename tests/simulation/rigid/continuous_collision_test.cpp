#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/components/solver_component.h"
#include "simulation/rigid/rigid_fixture.h"

namespace {

using ContinuousCollision = RigidFixture;

constexpr double kStep = 1.0 / 96.0;  ///< 4 substeps of a 24 fps frame

// A 10 x 2 x 2 bar falling flat at 3000 units/s moves 31 units a step: between
// two steps it passes the triangle ground without touching it. Of two bars,
// the second asks for continuous collision; only in a scene with it on is
// that one stopped.
TEST_F(ContinuousCollision, OnlyABodyAskingForItInASceneWithItIsStoppedByTheGround) {
    ground("floor", 200.0);
    const entity plain = boxMarker("plain", at(Vector3d(-50, 20, 0)), Vector3d(10, 2, 2));
    const entity asking = boxMarker("asking", at(Vector3d(50, 20, 0)), Vector3d(10, 2, 2));
    TmRegistry.get<TmRigidComponent>(asking).enableCCD = true;
    for (const bool scene : {false, true}) {
        TmRegistry.get<TmSolverComponent>(solver).enableCCD = scene;
        reset();
        for (const entity e : {plain, asking})
            body(e).rigid().setLinearVelocity(btVector3(0, -3000, 0));
        step(96, kStep);
        for (const entity e : {plain, asking}) {
            const bool on = scene && e == asking;
            SCOPED_TRACE(std::string(e == asking ? "asking" : "plain") +
                         (scene ? ", scene on" : ", scene off"));
            EXPECT_DOUBLE_EQ(body(e).rigid().getCcdSweptSphereRadius(), on ? 1.0 : 0.0)
                << "the thinnest half extent";
            const double y = body(e).pose().getOrigin().y();
            if (on) {
                EXPECT_NEAR(y, 1.0, 0.3) << "resting on the ground";
            } else {
                EXPECT_LT(y, -1000.0) << "through the ground";
            }
        }
    }
}

// Links of 10 x 2 x 2 dropped 14 units arrive at 166 units/s, 1.7 units a
// step: the first step that touches the ground finds them most of the way
// into it, and depending on where on the triangle they land many are pushed
// out below, stuck under it or falling. Swept, each lands on top.
TEST_F(ContinuousCollision, ThinLinksDroppedOntoTheGroundLandOnTopOnlyWhenSwept) {
    ground("floor", 400.0);
    std::vector<entity> links;
    for (int i = 0; i < 10; ++i)
        for (const double z : {-100.0, 0.0}) {
            const Vector3d start(-270.0 + 60.0 * i, 15.0, z);
            links.push_back(
                boxMarker("link" + std::to_string(links.size()), at(start), Vector3d(10, 2, 2)));
            TmRegistry.get<TmRigidComponent>(links.back()).enableCCD = true;
        }
    for (const bool scene : {false, true}) {
        SCOPED_TRACE(scene ? "scene on" : "scene off");
        TmRegistry.get<TmSolverComponent>(solver).enableCCD = scene;
        reset();
        step(96, kStep);
        int below = 0;
        for (const entity e : links) {
            const double y = body(e).pose().getOrigin().y();
            below += y < 0.0;
            if (scene) {
                EXPECT_NEAR(y, 1.0, 0.1) << "resting on the ground";
            }
        }
        if (!scene) {
            EXPECT_GE(below, 8) << "many of them end under the ground (12 of 20 here)";
        }
    }
}

}  // namespace
