#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/components/geometry_description_component.h"
#include "core/components/rigid_component.h"
#include "simulation/bullet/conversions.h"
#include "simulation/stepping/stepping_fixture.h"

// Every field fetch records and restore puts back, and every conversion
// between scene units and physics units on the way, at scene scales of 1
// (no conversion), below 1 and above 1.
namespace {

namespace PhysXSystem = Tumbra::PhysXSystem;
using Tumbra::TmTransformComponent;
using Tumbra::Math::Vector3d;

/// Two boxes, each with a pose and velocities of its own.
struct Moving {
    Vector3d at;       ///< rest position, scene units
    Vector3d extents;  ///< full box size, scene units
    btQuaternion turn;
    btVector3 origin;  ///< physics units
    btVector3 linear;  ///< physics units per second
    btVector3 angular;
};

const Moving kBoxes[] = {
    {Vector3d(100, 20, -30), Vector3d(4, 6, 8), btQuaternion(btVector3(1, 2, 3).normalized(), 0.7),
     btVector3(0.5, -1.25, 2.0), btVector3(1.5, -2.5, 3.5), btVector3(-0.25, 0.75, 1.25)},
    {Vector3d(-50, 40, 10), Vector3d(10, 2, 3),
     btQuaternion(btVector3(-2, 1, 0.5).normalized(), 1.1), btVector3(-3.0, 0.75, -0.5),
     btVector3(-4.0, 0.5, 2.0), btVector3(0.3, -0.9, 0.1)},
};

class RestoredFields : public SteppingFixture, public ::testing::WithParamInterface<float> {
protected:
    void SetUp() override {
        SteppingFixture::SetUp();
        auto& settings = TmRegistry.get<TmSolverComponent>(solver);
        settings.sceneScale = GetParam();
        settings.gravity = Vector3d(0.0);
        for (const Moving& box : kBoxes)
            link("box" + std::to_string(markers.size()), box.at, box.extents);
        start();
    }

    double scale() const { return static_cast<double>(GetParam()); }

    /// Each box at its own pose and velocities, in physics units.
    void move() const {
        for (std::size_t i = 0; i != markers.size(); ++i) {
            Body& b = body(markers[i]);
            b.setPose(btTransform(kBoxes[i].turn, kBoxes[i].origin));
            b.rigid().setLinearVelocity(kBoxes[i].linear);
            b.rigid().setAngularVelocity(kBoxes[i].angular);
        }
    }

    /// Every box elsewhere, moving otherwise, with forces on it.
    void scramble() const {
        for (const entity m : markers) {
            Body& b = body(m);
            b.setPose(btTransform(btQuaternion(btVector3(0, 1, 0), 2.0), btVector3(7, 8, 9)));
            b.rigid().setLinearVelocity(btVector3(9, 9, 9));
            b.rigid().setAngularVelocity(btVector3(-8, -8, -8));
            b.rigid().applyCentralForce(btVector3(5, 6, 7));
            b.rigid().applyTorque(btVector3(1, 2, 3));
        }
    }

    const TmTransformComponent& record(int frame, std::size_t i) const {
        return recorded(frame).transforms.at(markers[i]);
    }
};

/// Whether every element of two vectors is within `tolerance`.
::testing::AssertionResult same(const btVector3& a, const Vector3d& b, double tolerance) {
    for (int k = 0; k < 3; ++k)
        if (!(std::abs(a[k] - b[k]) <= tolerance))
            return ::testing::AssertionFailure()
                   << "(" << a.x() << ", " << a.y() << ", " << a.z() << ") vs (" << b.x << ", "
                   << b.y << ", " << b.z << ")";
    return ::testing::AssertionSuccess();
}

Vector3d translation(const TmTransformComponent& t) {
    return Vector3d(t.matrix[3]);
}

/// The world bounds of a box of `extents` rotated by `turn` about `centre`,
/// grown by 1 % about their centre: minimum x, y, z, maximum x, y, z.
std::array<double, 6> boxBounds(const Vector3d& centre, const Vector3d& extents,
                                const btQuaternion& turn) {
    const btMatrix3x3 r(turn);
    std::array<double, 6> out{};
    for (int axis = 0; axis < 3; ++axis) {
        double half = 0.0;
        for (int k = 0; k < 3; ++k) half += std::abs(r[axis][k]) * extents[k] / 2.0;
        out[axis] = centre[axis] - 1.01 * half;
        out[axis + 3] = centre[axis] + 1.01 * half;
    }
    return out;
}

}  // namespace

// A fetch records the pose in scene units, the velocities as they are and
// the bounds in scene units; a restore puts back the pose in physics units
// and both velocities, each its own, with the forces cleared; a fetch right
// after it records the frame as it was.
TEST_P(RestoredFields, ARestoreGivesBackEveryRecordedField) {
    move();
    PhysXSystem::fetch(solver, 3);
    std::vector<TmTransformComponent> kept;
    for (std::size_t i = 0; i != markers.size(); ++i) kept.push_back(record(3, i));

    const double length = 1e-9 * (1.0 + 1.0 / scale());  // scene units
    for (std::size_t i = 0; i != markers.size(); ++i) {
        SCOPED_TRACE("box " + std::to_string(i));
        const Moving& box = kBoxes[i];
        EXPECT_TRUE(same(box.origin / scale(), translation(kept[i]), length)) << "fetched origin";
        EXPECT_TRUE(same(box.linear, kept[i].linearVelocity, 0.0)) << "fetched linear velocity";
        EXPECT_TRUE(same(box.angular, kept[i].angularVelocity, 0.0)) << "fetched angular velocity";
        const std::array<double, 6> bounds =
            boxBounds(Tumbra::Physics::toTm(box.origin) / scale(), box.extents, box.turn);
        for (int k = 0; k < 6; ++k)
            EXPECT_NEAR(kept[i].bounds[k], bounds[k], 1e-3 * box.extents.x) << "bound " << k;
    }

    scramble();
    PhysXSystem::restore(solver, 3);
    struct Field {
        const char* name;
        std::function<::testing::AssertionResult(const Body&, const TmTransformComponent&)> check;
    };
    const Field fields[] = {
        {"origin in physics units",
         [&](const Body& b, const TmTransformComponent& t) {
             return same(b.pose().getOrigin(), translation(t) * scale(), 1e-9);
         }},
        {"rotation",
         [](const Body& b, const TmTransformComponent& t) {
             const btMatrix3x3 basis = b.pose().getBasis();
             for (int column = 0; column < 3; ++column)
                 if (auto r = same(basis.getColumn(column), Vector3d(t.matrix[column]), 1e-12); !r)
                     return r << " column " << column;
             return ::testing::AssertionSuccess();
         }},
        {"linear velocity",
         [](const Body& b, const TmTransformComponent& t) {
             return same(b.rigid().getLinearVelocity(), t.linearVelocity, 0.0);
         }},
        {"angular velocity",
         [](const Body& b, const TmTransformComponent& t) {
             return same(b.rigid().getAngularVelocity(), t.angularVelocity, 0.0);
         }},
        {"forces cleared",
         [](const Body& b, const TmTransformComponent&) {
             return same(b.rigid().getTotalForce() + b.rigid().getTotalTorque(), Vector3d(0.0),
                         0.0);
         }},
        {"awake", [](const Body& b, const TmTransformComponent&) {
             return b.isSleeping() ? ::testing::AssertionFailure() << "asleep"
                                   : ::testing::AssertionSuccess();
         }}};
    for (std::size_t i = 0; i != markers.size(); ++i)
        for (const Field& field : fields)
            EXPECT_TRUE(field.check(body(markers[i]), kept[i]))
                << "box " << i << ": " << field.name << " after the restore";

    PhysXSystem::fetch(solver, 3);
    for (std::size_t i = 0; i != markers.size(); ++i) {
        SCOPED_TRACE("box " + std::to_string(i) + ", fetched after the restore");
        const TmTransformComponent& again = record(3, i);
        for (int column = 0; column < 4; ++column)
            EXPECT_TRUE(same(Tumbra::Physics::toBt(Vector3d(again.matrix[column])),
                             Vector3d(kept[i].matrix[column]), length))
                << "matrix column " << column;
        EXPECT_EQ(again.linearVelocity, kept[i].linearVelocity);
        EXPECT_EQ(again.angularVelocity, kept[i].angularVelocity);
        for (int k = 0; k < 6; ++k)
            EXPECT_NEAR(again.bounds[k], kept[i].bounds[k], 1e-5 * std::abs(kept[i].bounds[k]))
                << "bound " << k;
    }
}

// Placing the bodies at the first frame or at the animation converts the
// recorded scene units to physics units, and the bounds recorded then are
// the boxes' extents in scene units.
TEST_P(RestoredFields, PlacementsScaleScenePositionsIntoPhysics) {
    const struct {
        const char* name;
        std::function<void()> place;
    } placements[] = {
        {"initial state", [&] { (void)PhysXSystem::updateInitialState(solver); }},
        {"snap to the animation", [&] { PhysXSystem::snapToAnimation(solver); }},
    };
    for (const auto& placement : placements) {
        SCOPED_TRACE(placement.name);
        scramble();
        placement.place();
        for (std::size_t i = 0; i != markers.size(); ++i) {
            const Body& b = body(markers[i]);
            EXPECT_TRUE(same(b.pose().getOrigin(), kBoxes[i].at * scale(), 1e-9 * (1 + scale())))
                << "box " << i;
            EXPECT_TRUE(same(b.rigid().getLinearVelocity(), Vector3d(0.0), 0.0)) << "box " << i;
            EXPECT_TRUE(same(b.rigid().getAngularVelocity(), Vector3d(0.0), 0.0)) << "box " << i;
            const std::array<double, 6> bounds =
                boxBounds(kBoxes[i].at, kBoxes[i].extents, btQuaternion::getIdentity());
            for (int k = 0; k < 6; ++k)
                EXPECT_NEAR(record(0, i).bounds[k], bounds[k], 1e-4 * (1 + std::abs(bounds[k])))
                    << "box " << i << " bound " << k;
        }
    }
}

// A body rebuilt from a shape off its marker's origin reports its centre of
// mass in scene units.
TEST_P(RestoredFields, ARebuiltBodysCentreOfMassIsInSceneUnits) {
    const Vector3d offset(1.5, -2.0, 3.0);  // scene units
    TmRegistry.get<TmGeometryDescriptionComponent>(markers[1]).offset = offset;
    ASSERT_EQ(PhysXSystem::updateRigid(markers[1], solver), 0);
    const Vector3d centre = TmRegistry.get<TmRigidComponent>(markers[1]).centerOfMass;
    EXPECT_TRUE(same(Tumbra::Physics::toBt(centre), offset, 1e-6))
        << "(" << centre.x << ", " << centre.y << ", " << centre.z << ")";
}

INSTANTIATE_TEST_SUITE_P(Scales, RestoredFields, ::testing::Values(1.0f, 0.01f, 4.0f),
                         [](const ::testing::TestParamInfo<float>& info) {
                             return info.param == 1.0f  ? std::string("Unscaled")
                                    : info.param < 1.0f ? std::string("Hundredth")
                                                        : std::string("Four");
                         });
