#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "simulation/bullet/joints/d6_joint.h"
#include "simulation/bullet/joints/joint_solver.h"

// A chain of 20 links (boxes of 5 x 1 x 1 cm, 1 kg) hanging from the world,
// started level so that it falls and swings against its joints' limits:
// twist within +-0.5 rad and a swing cone of 0.3 / 0.6 rad, driven back
// straight by angular springs (k 1e5 N cm/rad, c 600), its frame stepped in
// 4 substeps of 1/96 s; links do not collide. Once with our D6 joints (slerp
// drives, elliptical cones, under JointSolver), once with Bullet's
// btGeneric6DofSpring2Constraint (springs on the three angles, the limits as
// angle ranges, under Bullet's solver).

namespace {

using namespace Tumbra::Joints;

constexpr int kLinks = 20;
constexpr btScalar kHalfLength = 2.5;
constexpr int kSubsteps = 4;
constexpr btScalar kSubstep = btScalar(1) / 96;
constexpr int kFrames = 240;  // 10 s, from the start each time
constexpr btScalar kStiffness = 1e5;
constexpr btScalar kDamping = 600;

struct Chain {
    explicit Chain(bool ours);
    ~Chain();

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    btBoxShape shape{btVector3(kHalfLength, 0.5, 0.5)};
    std::vector<std::unique_ptr<btRigidBody>> links;
    std::vector<std::unique_ptr<btTypedConstraint>> joints;
};

std::unique_ptr<btTypedConstraint> ourJoint(btRigidBody* parent, btRigidBody& link,
                                            const btTransform& frameA, const btTransform& frameB) {
    TmD6JointSettings s;
    s.joint.frameA = frameA;
    s.joint.frameB = frameB;
    for (int axis = 3; axis < 6; ++axis) s.motions[axis] = TmJointMotion::kLimited;
    s.twistLimit = {-0.5, 0.5, {}};
    s.swingLimit.yAngle = 0.3;
    s.swingLimit.zAngle = 0.6;
    s.drives[static_cast<int>(TmD6Drive::kSlerp)] = {
        kStiffness, kDamping, std::numeric_limits<btScalar>::infinity(), false};
    return std::make_unique<D6Joint>(parent, link, s);
}

std::unique_ptr<btTypedConstraint> stockJoint(btRigidBody* parent, btRigidBody& link,
                                              const btTransform& frameA,
                                              const btTransform& frameB) {
    auto joint =
        parent ? std::make_unique<btGeneric6DofSpring2Constraint>(*parent, link, frameA, frameB)
               : std::make_unique<btGeneric6DofSpring2Constraint>(link, frameB);
    if (!parent) joint->setFrames(frameA, frameB);
    joint->setLinearLowerLimit(btVector3(0, 0, 0));
    joint->setLinearUpperLimit(btVector3(0, 0, 0));
    joint->setAngularLowerLimit(btVector3(-0.5, -0.3, -0.6));
    joint->setAngularUpperLimit(btVector3(0.5, 0.3, 0.6));
    for (int axis = 3; axis < 6; ++axis) {
        joint->enableSpring(axis, true);
        joint->setStiffness(axis, kStiffness, false);
        joint->setDamping(axis, kDamping, false);
        joint->setEquilibriumPoint(axis, 0);
    }
    return joint;
}

Chain::Chain(bool ours) {
    if (ours)
        solver = std::make_unique<JointSolver>();
    else
        solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    world = std::make_unique<btDiscreteDynamicsWorld>(&dispatcher, &broadphase, solver.get(),
                                                      &configuration);
    world->setGravity(btVector3(0, -981, 0));
    btVector3 inertia;
    shape.calculateLocalInertia(1, inertia);
    for (int i = 0; i < kLinks; ++i) {
        btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &shape, inertia);
        info.m_startWorldTransform.setOrigin(btVector3((2 * i + 1) * kHalfLength, 0, 0));
        links.push_back(std::make_unique<btRigidBody>(info));
        links.back()->setActivationState(DISABLE_DEACTIVATION);
        world->addRigidBody(links.back().get(), 1, 0);
        btRigidBody* parent = i == 0 ? nullptr : links[i - 1].get();
        const btTransform frameA(btQuaternion::getIdentity(),
                                 btVector3(i == 0 ? 0 : kHalfLength, 0, 0));
        const btTransform frameB(btQuaternion::getIdentity(), btVector3(-kHalfLength, 0, 0));
        joints.push_back(ours ? ourJoint(parent, *links.back(), frameA, frameB)
                              : stockJoint(parent, *links.back(), frameA, frameB));
        world->addConstraint(joints.back().get(), false);
    }
}

Chain::~Chain() {
    for (auto& joint : joints) world->removeConstraint(joint.get());
    for (auto& link : links) world->removeRigidBody(link.get());
}

// Kept out of line so that callgrind can count it alone.
[[gnu::noinline]] void simulateFrames(Chain& chain, int frames) {
    for (int f = 0; f < frames; ++f)
        for (int s = 0; s < kSubsteps; ++s) chain.world->stepSimulation(kSubstep, 0, kSubstep);
}

void perFrame(benchmark::State& state) {
    state.counters["us_per_frame"] =
        benchmark::Counter(kFrames * 1e-6, benchmark::Counter::kIsIterationInvariantRate |
                                               benchmark::Counter::kInvert);
}

// Each iteration steps a new chain for kFrames frames; building and
// releasing it are not timed.
void stepNewChains(benchmark::State& state, bool ours) {
    for (auto _ : state) {
        state.PauseTiming();
        auto chain = std::make_unique<Chain>(ours);
        state.ResumeTiming();
        simulateFrames(*chain, kFrames);
        state.PauseTiming();
        chain.reset();
        state.ResumeTiming();
    }
    perFrame(state);
}

void BM_JointChainOurs(benchmark::State& state) {
    stepNewChains(state, true);
}

void BM_JointChainBulletSpring2(benchmark::State& state) {
    stepNewChains(state, false);
}

// Both chains in turn, timed alike: their times per frame and the ratio.
void BM_JointChainRatio(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    std::chrono::duration<double> ours{0}, stock{0};
    for (auto _ : state) {
        for (const bool mine : {true, false}) {
            Chain chain(mine);
            const auto start = Clock::now();
            simulateFrames(chain, kFrames);
            (mine ? ours : stock) += Clock::now() - start;
        }
    }
    const double frames = static_cast<double>(state.iterations()) * kFrames;
    state.counters["ours_us_per_frame"] = ours.count() * 1e6 / frames;
    state.counters["spring2_us_per_frame"] = stock.count() * 1e6 / frames;
    state.counters["ratio"] = ours.count() / stock.count();
}

}  // namespace

BENCHMARK(BM_JointChainOurs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JointChainBulletSpring2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JointChainRatio)->Unit(benchmark::kMillisecond);
