// A pile of 500 convex bodies (8-point hulls of 10 units, 1 kg) dropped in
// 5 layers of 10 x 10 onto a triangle ground, settled for 0.5 s, then
// stepped at 1/240 s: through our scene and bodies (filter, combine and
// damping callbacks, the joint solver), and built directly on Bullet with
// the same hulls, ground, step and centimetre-world contact thresholds.
// Reports ms per step of each and the ratio.
#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "simulation/bullet/body.h"
#include "simulation/bullet/conversions.h"
#include "simulation/bullet/physics_scene.h"
#include "simulation/bullet/shapes/shape_list.h"
#include "simulation/tolerances.h"

namespace {

using namespace Tumbra;

constexpr int kSide = 10;
constexpr int kLayers = 5;
constexpr double kHalf = 5.0;      ///< units
constexpr double kSpacing = 12.0;  ///< units
constexpr double kMass = 1.0;      ///< kg
constexpr double kStep = 1.0 / 240.0;
constexpr int kSettle = 120;
constexpr double kGravity = 981.0;

std::unique_ptr<btConvexHullShape> hull() {
    auto shape = std::make_unique<btConvexHullShape>();
    for (const double x : {-kHalf, kHalf})
        for (const double y : {-kHalf, kHalf})
            for (const double z : {-kHalf, kHalf}) shape->addPoint(btVector3(x, y, z), false);
    shape->recalcLocalAabb();
    return shape;
}

btVector3 inertia() {
    const double moment = kMass * (2.0 * kHalf) * (2.0 * kHalf) / 6.0;
    return btVector3(moment, moment, moment);
}

btTransform placeOf(int i) {
    const int layer = i / (kSide * kSide);
    const int row = (i / kSide) % kSide;
    const int column = i % kSide;
    const double offset = 0.5 * kSpacing * (kSide - 1);
    return btTransform(btQuaternion::getIdentity(),
                       btVector3(kSpacing * column - offset, kHalf + 1.0 + kSpacing * layer,
                                 kSpacing * row - offset + 0.3 * layer));
}

/// The ground: a 2 x 2 grid of squares of 200 units, as a triangle mesh.
struct Ground {
    Ground() {
        for (int i = 0; i <= 2; ++i)
            for (int j = 0; j <= 2; ++j)
                vertices.insert(vertices.end(), {200.0 * i - 200.0, 0.0, 200.0 * j - 200.0});
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j) {
                const int a = 3 * i + j, b = a + 1, c = a + 3, d = a + 4;
                indices.insert(indices.end(), {a, b, c, b, d, c});
            }
        arrays = std::make_unique<btTriangleIndexVertexArray>(
            static_cast<int>(indices.size() / 3), indices.data(), 3 * sizeof(int),
            static_cast<int>(vertices.size() / 3), vertices.data(), 3 * sizeof(double));
        mesh = std::make_unique<btBvhTriangleMeshShape>(arrays.get(), true);
    }
    std::vector<double> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> arrays;
    std::unique_ptr<btBvhTriangleMeshShape> mesh;
};

/// Our scene's settings: Bullet's 10 iterations, as the raw world has them.
Physics::SceneSettings settings() {
    Physics::SceneSettings settings;
    settings.positionIterations = 10;
    return settings;
}

/// Our scene with the pile.
struct OurPile {
    OurPile()
        : configuration(std::make_shared<btDefaultCollisionConfiguration>()),
          scene(ecs::null, settings(), configuration) {
        Physics::ShapeRecord record;
        record.simulationFilter.word3 = Physics::kCollideBit;
        auto ground = std::make_shared<Physics::ShapeList>();
        ground->add(
            std::make_unique<btScaledBvhTriangleMeshShape>(floor.mesh.get(), btVector3(1, 1, 1)),
            record);
        bodies.push_back(std::make_unique<Physics::Body>(ecs::null, ground, TmMassProperties{},
                                                         btTransform::getIdentity()));
        for (int i = 0; i < kSide * kSide * kLayers; ++i) {
            auto shapes = std::make_shared<Physics::ShapeList>();
            shapes->add(hull(), record);
            const TmMassProperties mass{static_cast<float>(kMass), Physics::toTm(inertia())};
            bodies.push_back(std::make_unique<Physics::Body>(ecs::null, shapes, mass, placeOf(i)));
        }
        for (auto& body : bodies) scene.add(*body);
        scene.world().setGravity(btVector3(0, -kGravity, 0));
    }
    ~OurPile() {
        for (auto& body : bodies) scene.remove(*body);
    }
    void step() { scene.world().stepSimulation(kStep, 0, kStep); }

    Ground floor;
    std::shared_ptr<btCollisionConfiguration> configuration;
    Physics::Scene scene;
    std::vector<std::unique_ptr<Physics::Body>> bodies;
};

/// The same pile kept by hand in raw Bullet objects.
struct RawPile {
    RawPile()
        : dispatcher(&configuration), world(&dispatcher, &broadphase, &solver, &configuration),
          ground(floor.mesh.get(), btVector3(1, 1, 1)) {
        world.setGravity(btVector3(0, -kGravity, 0));
        // The centimetre world's contact thresholds, as our scene has them.
        dispatcher.setDispatcherFlags(
            dispatcher.getDispatcherFlags() &
            ~btCollisionDispatcher::CD_USE_RELATIVE_CONTACT_BREAKING_THRESHOLD);
        gContactBreakingThreshold = Physics::kContactBreakingThreshold;
        world.getSolverInfo().m_splitImpulsePenetrationThreshold =
            -0.04 * Physics::kToleranceLength;
        add(0.0, &ground, btTransform::getIdentity(), btVector3(0, 0, 0));
        for (int i = 0; i < kSide * kSide * kLayers; ++i) {
            hulls.push_back(hull());
            add(kMass, hulls.back().get(), placeOf(i), inertia());
        }
    }
    void add(double mass, btCollisionShape* shape, const btTransform& pose, const btVector3& i) {
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, i);
        info.m_startWorldTransform = pose;
        // Bullet multiplies the two values: the default material's 0.6 and
        // 0.01, as our average of two equal materials gives them.
        info.m_friction = std::sqrt(0.6);
        info.m_restitution = 0.1;
        bodies.push_back(std::make_unique<btRigidBody>(info));
        world.addRigidBody(bodies.back().get());
    }
    ~RawPile() {
        for (auto& body : bodies) world.removeRigidBody(body.get());
    }
    void step() { world.stepSimulation(kStep, 0, kStep); }

    Ground floor;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world;
    btScaledBvhTriangleMeshShape ground;
    std::vector<std::unique_ptr<btConvexHullShape>> hulls;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
};

/// ms per step of the raw pile, measured first.
double gRawMs = 0.0;

template <typename Pile>
double measure(benchmark::State& state) {
    Pile pile;
    for (int i = 0; i < kSettle; ++i) pile.step();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) pile.step();
    const std::chrono::duration<double, std::milli> spent =
        std::chrono::steady_clock::now() - start;
    const double ms = spent.count() / static_cast<double>(state.iterations());
    state.counters["ms_per_step"] = ms;
    return ms;
}

void RawBulletPile(benchmark::State& state) {
    gRawMs = measure<RawPile>(state);
}
BENCHMARK(RawBulletPile)->Unit(benchmark::kMillisecond)->Iterations(240);

void RigidPile(benchmark::State& state) {
    const double ms = measure<OurPile>(state);
    if (gRawMs > 0.0) state.counters["ratio_to_raw_bullet"] = ms / gRawMs;
}
BENCHMARK(RigidPile)->Unit(benchmark::kMillisecond)->Iterations(240);

}  // namespace
