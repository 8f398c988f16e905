#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/components/rigid_component.h"
#include "simulation/stepping/stepping_fixture.h"

// Compliant contacts (an acceleration spring of the solver's contact
// stiffness) on a triangle ground: a body alone rests on its spring, a light
// body under a heavy load is held within the contact offset instead of
// giving way; a kinematic body, which has no mass to scale a spring by,
// holds what rests on it as the ground does.

namespace {

using Tumbra::ecs::entity;

class ContactSolver : public SteppingFixture {
protected:
    /// A slab of 20 x 6 x 20 just above the ground, with a compliant contact.
    entity slab() {
        ground("ground", 500.0);
        return compliant(link("slab", Vector3d(0, 3.5, 0), Vector3d(20, 6, 20)));
    }

    entity compliant(entity e) {
        inputs(e).contactStiffness = 1.0f;
        inputs(e).contactAccelerationSpring = true;
        TmRegistry.get<TmSolverComponent>(solver).gravity = {0.0, -kGravity, 0.0};
        return e;
    }

    /// A cube of 20 on the slab, 50 times the slab's mass, as a foot carries
    /// a character: the slab's spring alone would give way by 50 times its
    /// own weight's depth.
    entity loadOn(entity slab) {
        const entity load = link("load", Vector3d(0, 17.0, 0), Vector3d(20));
        TmRegistry.get<TmRigidComponent>(slab).densityCustom = 1.0f;
        TmRegistry.get<TmRigidComponent>(load).densityCustom = 15.0f;
        return load;
    }

    /// How deep the slab lies in the ground at the end of each frame, the
    /// deepest from `from` on, after `frames` frames.
    double deepest(entity e, int frames, int from) {
        start();
        double most = 0.0;
        for (int frame = 1; frame <= frames; ++frame) {
            run(frame, frame);
            if (frame >= from) most = std::max(most, 3.0 - body(e).pose().getOrigin().y());
        }
        return most;
    }

    static constexpr double kGravity = 981.0;  ///< units/s²
    /// The solver's contact stiffness, 1/s²: a lone body's acceleration
    /// spring holds its weight at kGravity / kSolverStiffness.
    static constexpr double kSolverStiffness = 10000.0;
    /// The markers' contact offset: the tolerance length 100 times the
    /// default thickness 0.02.
    static constexpr double kContactOffset = 2.0;
};

TEST_F(ContactSolver, ABodyAloneRestsOnItsSpring) {
    const entity e = slab();
    const double depth = deepest(e, 60, 40);
    EXPECT_GT(depth, 0.01) << "sunk into the spring, as a hard contact does not";
    EXPECT_LT(depth, kContactOffset / 4) << "within the spring's share of the offset";
}

TEST_F(ContactSolver, ALightBodyUnderAHeavyLoadStaysWithinTheContactOffset) {
    const entity e = slab();
    const entity load = loadOn(e);
    const double depth = deepest(e, 90, 1);
    EXPECT_LE(depth, kContactOffset);
    EXPECT_GT(depth, 0.0) << "resting on its spring";
    const double slabTop = body(e).pose().getOrigin().y() + 3.0;
    EXPECT_GT(body(load).pose().getOrigin().y() - 10.0, slabTop - kContactOffset)
        << "the load rests on the slab";
}

TEST_F(ContactSolver, ARestoreWhileTheContactIsHeldStepsOnAsTheStraightRun) {
    const entity e = slab();
    const entity load = loadOn(e);
    start();
    // Each frame's poses and velocities of both bodies, compared exactly.
    const auto state = [&] {
        std::vector<double> numbers;
        for (const entity b : {e, load}) {
            const btRigidBody& rigid = body(b).rigid();
            const btTransform& t = rigid.getWorldTransform();
            for (const btVector3& v :
                 {t.getBasis()[0], t.getBasis()[1], t.getBasis()[2], t.getOrigin(),
                  rigid.getLinearVelocity(), rigid.getAngularVelocity()})
                numbers.insert(numbers.end(), {v.x(), v.y(), v.z()});
        }
        return numbers;
    };
    constexpr int kFrom = 10, kLast = 30;
    std::vector<std::vector<double>> straight;
    for (int frame = 1; frame <= kLast; ++frame) {
        run(frame, frame);
        straight.push_back(state());
    }
    Tumbra::PhysXSystem::restore(solver, kFrom);
    for (int frame = kFrom + 1; frame <= kLast; ++frame) {
        run(frame, frame);
        ASSERT_EQ(state(), straight[static_cast<std::size_t>(frame - 1)]) << "frame " << frame;
    }
}

TEST_F(ContactSolver, ABodyRestsOnAKinematicBodyAsOnTheGround) {
    // Both compliant: the pair's spring is the slab's alone.
    const entity floor = compliant(link("floor", Vector3d(0, -10, 0), Vector3d(200, 20, 200)));
    inputs(floor).kinematic = true;
    const entity e = compliant(link("slab", Vector3d(0, 3.5, 0), Vector3d(20, 6, 20)));
    const double depth = deepest(e, 60, 40);
    EXPECT_GT(depth, 0.01) << "on its spring";
    // Not sunk until held by a hard contact: a spring of no stiffness lets
    // it down to where that holds it, 0.66 cm.
    EXPECT_LT(depth, kGravity / kSolverStiffness) << "a spring on its own mass holds it here";
}

}  // namespace
