#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

#include "core/components/rigid_state_component.h"
#include "simulation/bullet/stepping/packed_points.h"
#include "simulation/bullet/stepping/step_state.h"
#include "simulation/stepping/stepping_fixture.h"

namespace {

namespace Physics = Tumbra::Physics;

template <typename T>
bool sameBytes(const T& a, const T& b) {
    return std::memcmp(static_cast<const void*>(&a), static_cast<const void*>(&b), sizeof a) == 0;
}

/// Every field the same, bit for bit (the padding between them aside).
bool sameFields(const btManifoldPoint& a, const btManifoldPoint& b) {
    const auto vectors = [](const btManifoldPoint& p) {
        return std::array{p.m_localPointA,        p.m_localPointB,    p.m_positionWorldOnB,
                          p.m_positionWorldOnA,   p.m_normalWorldOnB, p.m_lateralFrictionDir1,
                          p.m_lateralFrictionDir2};
    };
    const auto scalars = [](const btManifoldPoint& p) {
        return std::array{p.m_distance1,
                          p.m_combinedFriction,
                          p.m_combinedRollingFriction,
                          p.m_combinedSpinningFriction,
                          p.m_combinedRestitution,
                          p.m_appliedImpulse,
                          p.m_prevRHS,
                          p.m_appliedImpulseLateral1,
                          p.m_appliedImpulseLateral2,
                          p.m_contactMotion1,
                          p.m_contactMotion2,
                          p.m_contactCFM,
                          p.m_contactERP,
                          p.m_frictionCFM};
    };
    const auto integers = [](const btManifoldPoint& p) {
        return std::array{p.m_partId0, p.m_partId1,           p.m_index0,
                          p.m_index1,  p.m_contactPointFlags, p.m_lifeTime};
    };
    return sameBytes(vectors(a), vectors(b)) && sameBytes(scalars(a), scalars(b)) &&
           sameBytes(integers(a), integers(b)) && a.m_userPersistentData == b.m_userPersistentData;
}

/// A point with every byte set, from the seed.
btManifoldPoint filled(unsigned char seed) {
    btManifoldPoint point;
    std::memset(static_cast<void*>(&point), seed, sizeof point);
    return point;
}

// Points come back field by field, bit for bit, whatever they share with the
// point before: words equal to it, words back to zero, a field returning to
// the value of two points before, -0 after +0 and NaNs; their padding is
// left out.
TEST(PackedPoints, GiveBackEveryPointBitForBit) {
    std::vector<btManifoldPoint> points;
    points.push_back(filled(0));
    points.push_back(filled(0x5a));
    btManifoldPoint changed = points.back();
    changed.m_appliedImpulse = 2.5;
    changed.m_localPointA.setValue(0.0, 1.0, 2.0);
    points.push_back(changed);
    btManifoldPoint back = changed;
    back.m_appliedImpulse = points[1].m_appliedImpulse;
    back.m_distance1 = -0.0;
    points.push_back(back);
    btManifoldPoint signs = back;
    signs.m_distance1 = 0.0;
    signs.m_combinedFriction = std::numeric_limits<btScalar>::quiet_NaN();
    points.push_back(signs);
    points.push_back(filled(0));

    Physics::PackedPointsWriter writer;
    for (const btManifoldPoint& point : points) writer.push(point);
    const Physics::PackedPoints packed = writer.finish();
    ASSERT_EQ(packed.size(), points.size());
    const std::vector<btManifoldPoint> unpacked = packed.unpack();
    for (std::size_t i = 0; i != points.size(); ++i)
        EXPECT_TRUE(sameFields(unpacked[i], points[i])) << "point " << i;
    EXPECT_TRUE(Physics::PackedPointsWriter().finish().unpack().empty());

    // Read back in place: the same points match, bit for bit and in number.
    const auto matches = [&packed](const std::vector<btManifoldPoint>& pushed) {
        Physics::PackedPointsMatch match(packed);
        for (const btManifoldPoint& point : pushed) match.push(point);
        return match.matched();
    };
    EXPECT_TRUE(matches(points));
    EXPECT_FALSE(matches({points.begin(), points.end() - 1}));
    std::vector<btManifoldPoint> more = points;
    more.push_back(points.back());
    EXPECT_FALSE(matches(more));
    std::vector<btManifoldPoint> zeroSign = points;
    zeroSign[3].m_distance1 = 0.0;  // was -0
    EXPECT_FALSE(matches(zeroSign));
}

using FrameStates = SteppingFixture;

// A scene at rest keeps one copy of its state however many frames it is
// kept for; any change of a body, down to the sign of a zero, is kept anew.
TEST_F(FrameStates, PartsThatDidNotChangeAreShared) {
    ground("ground", 100.0);
    const entity box = link("box", Vector3d(0, 1, 0), Vector3d(2));
    start();
    run(1, 3);
    body(box).putToSleep();
    const Physics::FrameState first = Physics::capture(scene());
    ASSERT_GT(first.contacts->points.size(), 0u) << "the box lies on the ground";
    const Physics::FrameState again = Physics::capture(scene(), &first);
    EXPECT_EQ(again.bodies, first.bodies);
    EXPECT_EQ(again.contacts, first.contacts);
    EXPECT_EQ(again.joints, first.joints);

    btRigidBody& rigid = body(box).rigid();
    ASSERT_FALSE(std::signbit(rigid.getLinearVelocity().x()));
    rigid.setLinearVelocity(
        btVector3(-0.0, rigid.getLinearVelocity().y(), rigid.getLinearVelocity().z()));
    const Physics::FrameState signed0 = Physics::capture(scene(), &again);
    EXPECT_NE(signed0.bodies, again.bodies);
    EXPECT_EQ(signed0.contacts, again.contacts);
}

// The samples of frames in which no body changed its rigid state or had
// contacts share those maps; a change is recorded in its frame alone.
TEST_F(FrameStates, SamplesShareTheMapsThatNoBodyChanged) {
    const entity box = link("box", Vector3d(0, 50, 0), Vector3d(2));
    start();
    run(1, 3);
    const auto& two = recorded(2);
    const auto& three = recorded(3);
    EXPECT_EQ(std::as_const(two.rigidStates).begin(), std::as_const(three.rigidStates).begin());
    EXPECT_EQ(std::as_const(two.contacts).begin(), std::as_const(three.contacts).begin());
    EXPECT_TRUE(three.contacts.at(box).empty());

    body(box).putToSleep();
    Tumbra::PhysXSystem::fetch(solver, 4);
    EXPECT_TRUE(recorded(4).rigidStates.at(box).sleeping);
    EXPECT_FALSE(recorded(3).rigidStates.at(box).sleeping);
    EXPECT_TRUE(TmRegistry.get<Tumbra::TmRigidStateComponent>(box).sleeping);
}

}  // namespace
