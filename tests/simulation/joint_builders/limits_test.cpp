#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/math/transform.h"
#include "simulation/bullet/joint_builders/limits.h"

namespace {

using Tumbra::Math::Matrix4d;
using Tumbra::Math::Quaterniond;
using Tumbra::Math::Vector3d;
namespace joint = Tumbra::joint;

constexpr btScalar kDefaultLinear = btScalar(3.4028234e38f) / 3;

/// A limit record and what the D6 settings then hold.
struct LimitCase {
    const char* name;
    std::function<void(TmLimitComponent&)> set;
    std::function<void(const TmD6JointSettings&)> check;
};

TmJointMotion motion(const TmD6JointSettings& s, TmD6Axis axis) {
    return s.motions[static_cast<int>(axis)];
}

TEST(SetupLimits, MotionsGainsAndLimitShapes) {
    using L = TmLimitComponent&;
    using S = const TmD6JointSettings&;
    const std::vector<LimitCase> cases = {
        {"x 0.5, linear stiffness 1 and damping 0",
         [](L l) {
             l.x = 0.5f;
             l.linearStiffness = 1.0f;
             l.linearDamping = 0.0f;
         },
         [](S s) {
             EXPECT_EQ(motion(s, TmD6Axis::kX), TmJointMotion::kLimited);
             EXPECT_EQ(s.linearLimits[0].lower, -0.5);
             EXPECT_EQ(s.linearLimits[0].upper, 0.5);
             EXPECT_EQ(s.linearLimits[0].spring.stiffness, 1000.0);
             EXPECT_EQ(s.linearLimits[0].spring.damping, 0.0);
         }},
        {"x 0 stays free", [](L l) { l.x = 0.0f; },
         [](S s) { EXPECT_EQ(motion(s, TmD6Axis::kX), TmJointMotion::kFree); }},
        {"x NaN stays free", [](L l) { l.x = std::nanf(""); },
         [](S s) { EXPECT_EQ(motion(s, TmD6Axis::kX), TmJointMotion::kFree); }},
        {"x -1 locks", [](L l) { l.x = -1.0f; },
         [](S s) { EXPECT_EQ(motion(s, TmD6Axis::kX), TmJointMotion::kLocked); }},
        {"no linear gains: limited, the default values",
         [](L l) {
             l.x = 0.5f;
             l.linearStiffness = l.linearDamping = 0.0f;
         },
         [](S s) {
             EXPECT_EQ(motion(s, TmD6Axis::kX), TmJointMotion::kLimited);
             EXPECT_EQ(s.linearLimits[0].upper, kDefaultLinear);
             EXPECT_FALSE(s.linearLimits[0].spring.isSoft());
         }},
        {"swing1 0.5 and swing2 0: no swing limit",
         [](L l) {
             l.swing1 = 0.5f;
             l.swing2 = 0.0f;
         },
         [](S s) {
             EXPECT_EQ(motion(s, TmD6Axis::kSwing1), TmJointMotion::kLimited);
             EXPECT_EQ(motion(s, TmD6Axis::kSwing2), TmJointMotion::kFree);
             EXPECT_EQ(s.swingLimit.yAngle, SIMD_HALF_PI);
             EXPECT_FALSE(s.swingLimit.spring.isSoft());
         }},
        {"pyramid 1 of 0.3 and 0.6",
         [](L l) {
             l.pyramid = 1;
             l.swing1 = 0.3f;
             l.swing2 = 0.6f;
         },
         [](S s) {
             EXPECT_EQ(s.swingLimit.shape, TmSwingLimitShape::kPyramid);
             EXPECT_FLOAT_EQ(s.swingLimit.yMin, -0.3f);
             EXPECT_FLOAT_EQ(s.swingLimit.yMax, 0.3f);
             EXPECT_FLOAT_EQ(s.swingLimit.zMin, -0.6f);
             EXPECT_FLOAT_EQ(s.swingLimit.zMax, 0.6f);
         }},
        {"pyramid 0: a cone of 0.3 and 0.6",
         [](L l) {
             l.swing1 = 0.3f;
             l.swing2 = 0.6f;
         },
         [](S s) {
             EXPECT_EQ(s.swingLimit.shape, TmSwingLimitShape::kCone);
             EXPECT_FLOAT_EQ(s.swingLimit.yAngle, 0.3f);
             EXPECT_FLOAT_EQ(s.swingLimit.zAngle, 0.6f);
         }},
        {"angular stiffness 1e6 becomes 1e9",
         [](L l) {
             l.twist = 0.4f;
             l.angularStiffness = 1e6f;
         },
         [](S s) {
             EXPECT_FLOAT_EQ(s.twistLimit.spring.stiffness, 1e9f);
             EXPECT_FLOAT_EQ(s.twistLimit.lower, -0.4f);
             EXPECT_FLOAT_EQ(s.twistLimit.upper, 0.4f);
         }},
        {"3.5e35 passes unchanged",
         [](L l) {
             l.twist = 0.4f;
             l.angularStiffness = 3.5e35f;
         },
         [](S s) { EXPECT_FLOAT_EQ(s.twistLimit.spring.stiffness, 3.5e35f); }},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.name);
        TmLimitComponent limit;
        limit.x = limit.y = limit.z = limit.twist = limit.swing1 = limit.swing2 = 0.0f;
        c.set(limit);
        TmD6JointSettings settings = joint::d6Defaults();
        joint::setupLimits(settings, limit);
        c.check(settings);
    }
}

TEST(SetupLimits, TheOriginalDefaultsAreWrittenOnce) {
    const TmD6JointSettings defaults = joint::d6Defaults();
    for (const TmJointMotion m : defaults.motions) EXPECT_EQ(m, TmJointMotion::kFree);
    for (const TmLinearLimit& l : defaults.linearLimits) {
        EXPECT_EQ(l.lower, -kDefaultLinear);
        EXPECT_EQ(l.upper, kDefaultLinear);
    }
    EXPECT_EQ(defaults.twistLimit.lower, -SIMD_HALF_PI);
    EXPECT_EQ(defaults.twistLimit.upper, SIMD_HALF_PI);
    EXPECT_EQ(defaults.swingLimit.shape, TmSwingLimitShape::kCone);
    EXPECT_EQ(defaults.swingLimit.zAngle, SIMD_HALF_PI);
    EXPECT_EQ(defaults.swingLimit.yMin, -SIMD_HALF_PI);
    EXPECT_FALSE(defaults.twistLimit.spring.isSoft() || defaults.swingLimit.spring.isSoft());
}

TEST(AutoOrientation, HingesBecomeTwistsAndTwistsSwings) {
    struct Case {
        const char* name;
        float twist, swing1, swing2;
        float twistAfter, swing1After, swing2After;
        Quaterniond q;  ///< (w, x, y, z)
    };
    const float lockedDegree = -0.017453292f;
    const std::vector<Case> cases = {
        {"swing1 hinge", -1, 0.4f, -1, 0.4f, lockedDegree, -1, {0.70710678, 0, 0, -0.70710678}},
        {"swing2 hinge", -1, -1, 0.3f, 0.3f, -1, lockedDegree, {0.5, 0.5, 0.5, -0.5}},
        {"twist and swing2",
         0.4f,
         -1,
         0.2f,
         lockedDegree,
         0.4f,
         0.2f,
         {0.70710678, 0, 0, 0.70710678}},
        {"twist and swing1",
         0.4f,
         0.2f,
         -1,
         lockedDegree,
         0.2f,
         0.4f,
         {0.70710678, 0, 0, 0.70710678}},
        {"no case", 0.4f, 0.2f, 0.1f, 0.4f, 0.2f, 0.1f, {1, 0, 0, 0}},
    };
    const Matrix4d parent = Tumbra::Math::translationMatrix(Vector3d(1, 2, 3));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TmLimitComponent limit;
        limit.twist = c.twist;
        limit.swing1 = c.swing1;
        limit.swing2 = c.swing2;
        Matrix4d p = parent, ch(1.0);
        const Quaterniond q = joint::autoOrient(limit, p, ch);
        EXPECT_FLOAT_EQ(limit.twist, c.twistAfter);
        EXPECT_FLOAT_EQ(limit.swing1, c.swing1After);
        EXPECT_FLOAT_EQ(limit.swing2, c.swing2After);
        EXPECT_NEAR(std::abs(glm::dot(q, c.q)), 1.0, 1e-8);
        const Matrix4d turned = parent * Matrix4d(glm::mat3_cast(c.q));
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) EXPECT_NEAR(p[i][j], turned[i][j], 1e-8) << i << j;
        EXPECT_EQ(Vector3d(p[3]), Vector3d(1, 2, 3)) << "the translation stays";
    }
    // The first case turns the frames by -90 degrees about Z: X goes to -Y.
    Matrix4d p(1.0), ch(1.0);
    TmLimitComponent hinge;
    hinge.twist = -1;
    hinge.swing1 = 0.4f;
    hinge.swing2 = -1;
    joint::autoOrient(hinge, p, ch);
    EXPECT_NEAR(p[0][1], -1.0, 1e-8);
    EXPECT_NEAR(ch[0][1], -1.0, 1e-8);
}

}  // namespace
