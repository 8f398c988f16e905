// A scene of 100 bodies in a chain of 99 joints, torn down and built again:
// through the solver's reset and the handle slots, and with raw Bullet doing
// the same. The counters give each run's heap allocations per rebuild.
#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "bench/bench_status.h"
#include "core/api/lifecycle.h"
#include "core/context/registry.h"
#include "scene/connections/membership.h"
#include "scene/entities/create.h"
#include "scene/states/clear.h"
#include "simulation/bullet/body.h"
#include "simulation/bullet/conversions.h"
#include "simulation/bullet/joint.h"
#include "simulation/bullet/joints/d6_joint.h"
#include "simulation/bullet/physics_scene.h"
#include "simulation/bullet/shapes/shape_list.h"
#include "simulation/handles/slots.h"
#include "simulation/world/physx_system.h"

namespace {

std::int64_t gAllocations = 0;

void* countedBulletAllocate(std::size_t size) {
    ++gAllocations;
    return std::malloc(size);
}

// Bullet allocates through its own hooks, counted the same way.
const bool gBulletCounted =
    (btAlignedAllocSetCustom(&countedBulletAllocate, [](void* block) { std::free(block); }), true);

}  // namespace

// The replacements pair malloc with free, which the compiler cannot see.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    ++gAllocations;
    if (void* block = std::malloc(size ? size : 1)) return block;
    throw std::bad_alloc();
}
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
#pragma GCC diagnostic pop

namespace {

using namespace Tumbra;

constexpr int kBodies = 100;
constexpr double kRadius = 5.0;  ///< units
constexpr double kMass = 1.0;    ///< kg
constexpr double kSpacing = 12.0;

btTransform at(int i) {
    return btTransform(btQuaternion::getIdentity(), btVector3(0.0, -kSpacing * i, 0.0));
}

btVector3 inertia() {
    const double moment = 0.4 * kMass * kRadius * kRadius;
    return btVector3(moment, moment, moment);
}

TmMassProperties massProperties() {
    return {static_cast<float>(kMass), Physics::toTm(inertia())};
}

/// The joint frames of body i-1 and body i: halfway between them.
btTransform frameBelow() {
    return btTransform(btQuaternion::getIdentity(), btVector3(0.0, -kSpacing / 2.0, 0.0));
}
btTransform frameAbove() {
    return btTransform(btQuaternion::getIdentity(), btVector3(0.0, kSpacing / 2.0, 0.0));
}

/// A solver with its markers, the library started.
struct Chain {
    Chain() {
        static const bool started = (requireSuccess(TmInit(nullptr, TmContextState::kIdle)), true);
        (void)started;
        solver = Scene::create(TmArchetype::kSolver, "solver", ecs::null);
        for (int i = 0; i < kBodies; ++i) {
            markers.push_back(Scene::create(TmArchetype::kMarker, "m", ecs::null));
            requireSuccess(Scene::assign(markers.back(), solver));
        }
        auto shapes = std::make_shared<Physics::ShapeList>();
        shapes->add(std::make_unique<btSphereShape>(kRadius), {});
        ball = std::move(shapes);
    }
    ~Chain() { requireSuccess(Scene::clear()); }
    Chain(const Chain&) = delete;
    Chain& operator=(const Chain&) = delete;

    /// A reset, then the bodies and joints into their slots and the scene.
    void rebuild() {
        PhysXSystem::reset(solver);
        Physics::Scene& scene = *TmRegistry.get<Physics::SceneSlot>(solver);
        Physics::Body* previous = nullptr;
        for (int i = 0; i < kBodies; ++i) {
            auto body = std::make_shared<Physics::Body>(markers[i], ball, massProperties(), at(i));
            scene.add(*body);
            if (previous) {
                TmD6JointSettings settings;
                settings.joint.frameA = frameBelow();
                settings.joint.frameB = frameAbove();
                auto constraint =
                    std::make_unique<Joints::D6Joint>(&previous->rigid(), body->rigid(), settings);
                auto joint = std::make_shared<Physics::Joint>(markers[i], std::move(constraint),
                                                              previous, body.get());
                scene.add(*joint);
                TmRegistry.get<Physics::D6JointSlot>(markers[i]) = Physics::D6JointSlot(joint);
            }
            previous = body.get();
            TmRegistry.get<Physics::DynamicBodySlot>(markers[i]) =
                Physics::DynamicBodySlot(std::move(body));
        }
    }

    ecs::entity solver{ecs::null};
    std::vector<ecs::entity> markers;
    std::shared_ptr<const Physics::ShapeList> ball;
};

/// The same scene kept by hand in raw Bullet objects.
struct RawChain {
    RawChain()
        : configuration(std::make_unique<btDefaultCollisionConfiguration>()),
          ball(std::make_unique<btSphereShape>(kRadius)) {}

    void rebuild() {
        tearDown();
        dispatcher = std::make_unique<btCollisionDispatcher>(configuration.get());
        broadphase = std::make_unique<btDbvtBroadphase>();
        solver = std::make_unique<btSequentialImpulseConstraintSolver>();
        world = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(),
                                                          solver.get(), configuration.get());
        for (int i = 0; i < kBodies; ++i) {
            btRigidBody::btRigidBodyConstructionInfo info(kMass, nullptr, ball.get(), inertia());
            info.m_startWorldTransform = at(i);
            bodies.push_back(std::make_unique<btRigidBody>(info));
            world->addRigidBody(bodies.back().get());
            if (i == 0) continue;
            joints.push_back(std::make_unique<btGeneric6DofSpring2Constraint>(
                *bodies[i - 1], *bodies[i], frameBelow(), frameAbove()));
            world->addConstraint(joints.back().get(), true);
        }
    }

    void tearDown() {
        if (!world) return;
        for (auto& joint : joints) world->removeConstraint(joint.get());
        for (auto& body : bodies) world->removeRigidBody(body.get());
        joints.clear();
        bodies.clear();
        world.reset();
        solver.reset();
        broadphase.reset();
        dispatcher.reset();
    }

    ~RawChain() { tearDown(); }
    RawChain(const RawChain&) = delete;
    RawChain& operator=(const RawChain&) = delete;

    std::unique_ptr<btDefaultCollisionConfiguration> configuration;
    std::unique_ptr<btSphereShape> ball;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btDbvtBroadphase> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<std::unique_ptr<btTypedConstraint>> joints;
};

template <typename Scene>
void measure(benchmark::State& state, Scene& scene) {
    scene.rebuild();  // the arrays reach their size
    const std::int64_t before = gAllocations;
    for (auto _ : state) {
        scene.rebuild();
        benchmark::ClobberMemory();
    }
    state.counters["us_per_rebuild"] =
        benchmark::Counter(1e-6 * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocations_per_rebuild"] =
        static_cast<double>(gAllocations - before) / static_cast<double>(state.iterations());
}

void SceneRebuild(benchmark::State& state) {
    (void)gBulletCounted;
    Chain chain;
    measure(state, chain);
}
BENCHMARK(SceneRebuild)->Unit(benchmark::kMicrosecond);

void RawBulletRebuild(benchmark::State& state) {
    RawChain chain;
    measure(state, chain);
}
BENCHMARK(RawBulletRebuild)->Unit(benchmark::kMicrosecond);

}  // namespace
