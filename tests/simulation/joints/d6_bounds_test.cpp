#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "d6_test_rigs.h"

using namespace Tumbra::Joints;
using namespace Tumbra::Joints::Testing;

namespace {

constexpr btScalar kMass = 2;

// Every bound apart from every other, so that a bound read from its
// neighbour (the other side, the other axis) shows.
constexpr btScalar kLinear[3][2] = {{-3, 5}, {-2, 4}, {-6, 1}};  // cm
constexpr btScalar kTwist[2] = {-0.5, 0.35};
constexpr btScalar kPyramidY[2] = {-0.7, 0.3};
constexpr btScalar kPyramidZ[2] = {-0.4, 0.2};
constexpr btScalar kConeY = 0.45, kConeZ = 0.25;

void distinctLimits(TmD6JointSettings& s, TmSwingLimitShape shape) {
    for (int axis = 0; axis < 3; ++axis)
        s.linearLimits[axis] = {kLinear[axis][0], kLinear[axis][1], {}};
    s.twistLimit = {kTwist[0], kTwist[1], {}};
    s.swingLimit = {shape,        kConeY,       kConeZ,       kPyramidY[0],
                    kPyramidY[1], kPyramidZ[0], kPyramidZ[1], {}};
}

struct BoundCase {
    std::string name;
    TmD6Axis axis;
    TmSwingLimitShape shape;
    bool upper;       // pushed past the upper bound (else the lower)
    btScalar bound;   // where the joint must stop, cm or rad
    bool bothSwings;  // both swings limited (else the other one locked)
};

std::vector<BoundCase> boundCases() {
    using A = TmD6Axis;
    constexpr auto kPyramid = TmSwingLimitShape::kPyramid;
    constexpr auto kCone = TmSwingLimitShape::kCone;
    std::vector<BoundCase> cases;
    const char* linear[3] = {"X", "Y", "Z"};
    for (int axis = 0; axis < 3; ++axis)
        for (int side = 0; side < 2; ++side)
            cases.push_back({std::string("linear ") + linear[axis] + (side ? " upper" : " lower"),
                             static_cast<A>(axis), kPyramid, side == 1, kLinear[axis][side],
                             false});
    for (int side = 0; side < 2; ++side) {
        const bool upper = side == 1;
        const std::string which = upper ? " upper" : " lower";
        const btScalar sign = upper ? 1 : -1;
        cases.push_back({"twist" + which, A::kTwist, kPyramid, upper, kTwist[side], false});
        cases.push_back(
            {"pyramid swing Y" + which, A::kSwing1, kPyramid, upper, kPyramidY[side], true});
        cases.push_back(
            {"pyramid swing Z" + which, A::kSwing2, kPyramid, upper, kPyramidZ[side], true});
        cases.push_back(
            {"cone swing Y alone" + which, A::kSwing1, kCone, upper, sign * kConeY, false});
        cases.push_back(
            {"cone swing Z alone" + which, A::kSwing2, kCone, upper, sign * kConeZ, false});
    }
    return cases;
}

bool linear(TmD6Axis axis) {
    return static_cast<int>(axis) < 3;
}

}  // namespace

// Gravity pushes each axis in turn past one of its bounds: a slide whose axis
// points down (upper) or up (lower), a pendulum whose frame axis points
// against (upper) or along (lower) world Z. Each stops at its own bound,
// with either solver.
TEST(D6JointBounds, EachAxisStopsAtItsOwnBoundOnEitherSide) {
    for (const Solver solver : {Solver::kJoints, Solver::kStock})
        for (const BoundCase& c : boundCases()) {
            const int index = static_cast<int>(c.axis);
            btVector3 axis(0, 0, 0);
            axis[index % 3] = 1;
            // Upper: the slide's axis down, the pendulum's frame axis along -Z.
            const btScalar side = c.upper ? 1 : -1;
            const auto configure = [&](TmD6JointSettings& s) {
                lockAll(s);
                setMotion(s, c.axis, TmJointMotion::kLimited);
                if (c.bothSwings) {
                    setMotion(s, TmD6Axis::kSwing1, TmJointMotion::kLimited);
                    setMotion(s, TmD6Axis::kSwing2, TmJointMotion::kLimited);
                }
                distinctLimits(s, c.shape);
            };
            D6Rig rig(solver);
            if (linear(c.axis)) {
                rig.body = &rig.world.addSphere(kMass, kSlideRadius, btVector3(0, 0, 0));
                TmD6JointSettings s;
                s.joint.frameA = s.joint.frameB =
                    btTransform(shortestArcQuat(axis, btVector3(0, -side, 0)));
                configure(s);
                rig.joint = &rig.world.addJoint<D6Joint>(nullptr, *rig.body, s);
            } else {
                buildPendulum(rig, kMass, shortestArcQuat(axis, btVector3(0, 0, -side)), configure);
            }
            // The slide's travel down and the arm's turn about world Z, both
            // as the joint's own coordinate.
            const auto coordinate = [&] {
                return linear(c.axis) ? side * slide(*rig.body) : -side * armAngle(*rig.body);
            };
            btScalar farthest = 0;
            rig.world.step(3, [&] {
                if (std::abs(coordinate()) > std::abs(farthest)) farthest = coordinate();
            });
            const btScalar tolerance = linear(c.axis) ? 0.02 : 0.005;
            const std::string where = c.name + ", " + name(solver);
            EXPECT_NEAR(coordinate(), c.bound, tolerance) << where;
            EXPECT_LT(std::abs(farthest), std::abs(c.bound) + 2 * tolerance)
                << where << ": went to " << farthest;
            EXPECT_LT(rig.body->getLinearVelocity().length(), 0.05) << where;
        }
}
