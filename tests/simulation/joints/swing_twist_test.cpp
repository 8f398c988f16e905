#include <gtest/gtest.h>

#include <cmath>

#include "simulation/bullet/joints/swing_twist.h"

using namespace Tumbra::Joints;

namespace {

// The rotation of the rotation vector v.
btQuaternion exponential(const btVector3& v) {
    const btScalar angle = v.length();
    return angle < 1e-15 ? btQuaternion::getIdentity() : btQuaternion(v / angle, angle);
}

struct Case {
    const char* name;
    btQuaternion rotation;
};

const Case kCases[] = {
    {"identity", btQuaternion::getIdentity()},
    {"twist only", btQuaternion(btVector3(1, 0, 0), 1.1)},
    {"swing about Y", btQuaternion(btVector3(0, 1, 0), 0.7)},
    {"swing about Z", btQuaternion(btVector3(0, 0, 1), -1.3)},
    {"small swing", exponential(btVector3(0, 2e-5, -1e-5))},
    {"swing and twist",
     exponential(btVector3(0, 0.4, -0.9)) * btQuaternion(btVector3(1, 0, 0), -2.0)},
    {"general", exponential(btVector3(0.3, -1.2, 0.8))},
    {"large swing", exponential(btVector3(0, 2.6, 1.0)) * btQuaternion(btVector3(1, 0, 0), 0.5)},
};

}  // namespace

// q = swing · twist, the swing being the rotation vector (0, swingY, swingZ)
// and the twist a turn about X.
TEST(JointSwingTwist, SplitRecomposesTheRotation) {
    for (const Case& c : kCases) {
        const SwingTwist a = swingTwist(c.rotation);
        const btQuaternion back = exponential(btVector3(0, a.swingY, a.swingZ)) *
                                  btQuaternion(btVector3(1, 0, 0), a.twist);
        EXPECT_NEAR(std::abs(back.dot(c.rotation)), 1, 1e-12) << c.name;
        EXPECT_NEAR((quatRotate(c.rotation, btVector3(1, 0, 0)) - a.axisB).length(), 0, 1e-12)
            << c.name;
    }
}

// The rate axes against central differences of the coordinates along
// several relative angular velocities (frame A's coordinates).
TEST(JointSwingTwist, RateAxesMatchFiniteDifferences) {
    const btVector3 velocities[] = {btVector3(1, 0, 0), btVector3(0, 1, 0), btVector3(0, 0, 1),
                                    btVector3(0.3, -0.7, 0.5)};
    const btScalar h = 1e-6;
    for (const Case& c : kCases) {
        const SwingTwist a = swingTwist(c.rotation);
        for (const btVector3& w : velocities) {
            const SwingTwist ahead = swingTwist(exponential(w * h) * c.rotation);
            const SwingTwist behind = swingTwist(exponential(-w * h) * c.rotation);
            const btScalar twistRate = wrapAngle(ahead.twist - behind.twist) / (2 * h);
            const btScalar yRate = (ahead.swingY - behind.swingY) / (2 * h);
            const btScalar zRate = (ahead.swingZ - behind.swingZ) / (2 * h);
            const btScalar gy = 0.6, gz = -0.8;
            EXPECT_NEAR(twistRateAxis(a).dot(w), twistRate, 1e-6) << c.name;
            EXPECT_NEAR(swingRateAxis(a, 1, 0).dot(w), yRate, 1e-6) << c.name;
            EXPECT_NEAR(swingRateAxis(a, 0, 1).dot(w), zRate, 1e-6) << c.name;
            EXPECT_NEAR(swingRateAxis(a, gy, gz).dot(w), gy * yRate + gz * zRate, 1e-6) << c.name;
        }
    }
}

TEST(JointSwingTwist, RotationVectorTakesTheShorterTurn) {
    const btVector3 vectors[] = {btVector3(0, 0, 0), btVector3(1e-7, 0, -2e-7),
                                 btVector3(0.5, -1, 2), btVector3(0, 3.1, 0)};
    for (const btVector3& v : vectors) {
        EXPECT_NEAR((rotationVector(exponential(v)) - v).length(), 0, 1e-12) << v.length();
        const btQuaternion negated = -exponential(v);
        EXPECT_NEAR((rotationVector(negated) - v).length(), 0, 1e-12) << v.length();
    }
    // 3.5 rad one way is 2 pi - 3.5 the other.
    const btVector3 far = rotationVector(exponential(btVector3(0, 0, 3.5)));
    EXPECT_NEAR(far.z(), 3.5 - SIMD_2_PI, 1e-12);
}
