// A cluster of 200 unit cubes (10 x 5 x 4, touching, glued wherever their
// corners meet: faces, edges and corners) dropped 15 units onto a static
// ground, 60 frames of 4 substeps of 1/100 s: it falls whole and breaks on
// impact (Force method, glue strength 20). Once through the cluster's
// bodies, glue joints and breakage passes, once as the same hulls, poses and
// fixed constraints in raw Bullet, whose joints break by their impulse per
// row at the same force limits.
#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <memory>
#include <vector>

#include "archetypes/cluster/cluster.h"
#include "bench/bench_status.h"
#include "core/api/lifecycle.h"
#include "core/components/cluster_constraints.h"
#include "core/components/cluster_pieces.h"
#include "core/components/solver_component.h"
#include "core/context/registry.h"
#include "core/host/host_interface.h"
#include "core/math/transform.h"
#include "scene/connections/membership.h"
#include "scene/entities/create.h"
#include "scene/properties/property_block.h"
#include "scene/states/clear.h"
#include "simulation/bullet/body.h"
#include "simulation/bullet/conversions.h"
#include "simulation/bullet/physics_scene.h"
#include "simulation/bullet/shapes/shape_list.h"
#include "simulation/handles/slots.h"
#include "simulation/world/cluster_physics.h"
#include "simulation/world/cluster_state.h"
#include "simulation/world/physx_system.h"

namespace {

using namespace Tumbra;

constexpr int kFrames = 60;
constexpr int kSubsteps = 4;
constexpr double kSubstep = 0.01;  ///< s
constexpr double kHeight = 15.0;
constexpr double kStrength = 20.0;
constexpr double kGravity = 9.82;

/// The 200 cubes as one mesh, centred above the origin.
TmMesh cubes() {
    TmMesh mesh;
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 5; ++y)
            for (int z = 0; z < 4; ++z) {
                const Math::Vector3d centre(x - 4.5, y - 2.0, z - 1.5);
                const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
                for (int i = 0; i != 8; ++i)
                    mesh.vertices.push_back(centre + Math::Vector3d(i & 1 ? 0.5 : -0.5,
                                                                    i & 2 ? 0.5 : -0.5,
                                                                    i & 4 ? 0.5 : -0.5));
                for (const std::uint32_t k : {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                                              2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5})
                    mesh.indices.push_back(base + k);
            }
    return mesh;
}

/// A solver with the cluster and a ground, the library started.
struct Ours {
    Ours() {
        static const bool started = (requireSuccess(TmInit(nullptr, TmContextState::kIdle)), true);
        (void)started;
        solver = Scene::create(TmArchetype::kSolver, "solver", ecs::null);
        TmRegistry.get<TmSolverComponent>(solver).gravity = Math::Vector3d(0, -kGravity, 0);
        cluster = Scene::create(TmArchetype::kCluster, "cluster", ecs::null);
        requireSuccess(Scene::assign(cluster, solver));
        TmPropertyBlock& block = TmRegistry.get<TmPropertyBlock>(cluster);
        block.setMesh("inputMesh", cubes());
        block.setScalar("glueStrength", kStrength);
        block.setEnum("breakMethod", 0);
        block.setMatrix("inputMatrix",
                        Math::translationMatrix(Math::Vector3d(0, kHeight + 2.5, 0)));
        TmCluster::computeStartState(cluster, *Host::getInterface());
        PhysXSystem::reset(solver);
        auto shapes = std::make_shared<Physics::ShapeList>();
        Physics::ShapeRecord record;
        record.simulationFilter.word3 = Physics::kCollideBit;
        shapes->add(std::make_unique<btBoxShape>(btVector3(100, 0.5, 100)), std::move(record));
        ground = std::make_unique<Physics::Body>(
            ecs::null, std::move(shapes), TmMassProperties{},
            btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5, 0)));
        scene().add(*ground);
        scene().world().setGravity(btVector3(0, -kGravity, 0));
    }
    ~Ours() {
        ground.reset();
        requireSuccess(Scene::clear());
    }
    Ours(const Ours&) = delete;
    Ours& operator=(const Ours&) = delete;

    Physics::Scene& scene() const { return *TmRegistry.get<Physics::SceneSlot>(solver); }

    void frame() {
        cluster::updateComponents(solver);
        for (int s = 0; s < kSubsteps; ++s) {
            scene().world().stepSimulation(kSubstep, 0, kSubstep);
            cluster::updateBreakage(solver, kSubstep);
        }
        cluster::writeToSample(solver, sample);
    }

    std::size_t broken() const {
        const auto& flags = TmRegistry.get<TmClusterConstraints>(cluster).broken;
        return static_cast<std::size_t>(std::count(flags.begin(), flags.end(), true));
    }

    ecs::entity solver{ecs::null};
    ecs::entity cluster{ecs::null};
    std::unique_ptr<Physics::Body> ground;
    TmSimulationSample sample;
};

/// The same pieces, poses and glue in raw Bullet.
struct Raw {
    explicit Raw(const Ours& ours) {
        world.setGravity(btVector3(0, -kGravity, 0));
        const auto& pieces = TmRegistry.get<TmClusterPieces>(ours.cluster);
        const auto& glue = TmRegistry.get<TmClusterConstraints>(ours.cluster);
        const auto& state = TmRegistry.get<PxClusterState>(ours.cluster);
        for (std::size_t i = 0; i < pieces.count; ++i) {
            auto hull = std::make_unique<btConvexHullShape>();
            for (const Math::Vector3d& v : pieces.hulls[i].vertices)
                hull->addPoint(Physics::toBt(v), false);
            hull->recalcLocalAabb();
            btVector3 inertia;
            hull->calculateLocalInertia(1.0, inertia);
            btRigidBody::btRigidBodyConstructionInfo info(1.0, nullptr, hull.get(), inertia);
            info.m_startWorldTransform = Physics::toBt(pieces.restMatrices[i]);
            info.m_friction = 0.6;
            bodies.push_back(std::make_unique<btRigidBody>(info));
            world.addRigidBody(bodies.back().get());
            shapes.push_back(std::move(hull));
        }
        const double limit = kStrength * kGravity * 2.0 * kSubstep;  // F x dt, unit masses
        for (std::size_t k = 0; k < glue.count; ++k) {
            if (!state.joints[k]) continue;
            const Math::Matrix4d joint = cluster::clusterRootFrame(pieces) * glue.frames[k];
            btRigidBody& a = *bodies[glue.pieceA[k]];
            btRigidBody& b = *bodies[glue.pieceB[k]];
            joints.push_back(std::make_unique<btFixedConstraint>(
                a, b, Physics::toBt(Math::invert(pieces.restMatrices[glue.pieceA[k]]) * joint),
                Physics::toBt(Math::invert(pieces.restMatrices[glue.pieceB[k]]) * joint)));
            joints.back()->setBreakingImpulseThreshold(limit);
            world.addConstraint(joints.back().get(), true);
        }
        world.addRigidBody(&groundBody);
    }
    ~Raw() {
        for (auto& joint : joints) world.removeConstraint(joint.get());
        for (auto& body : bodies) world.removeRigidBody(body.get());
        world.removeRigidBody(&groundBody);
    }
    Raw(const Raw&) = delete;
    Raw& operator=(const Raw&) = delete;

    void frame() {
        for (int s = 0; s < kSubsteps; ++s) world.stepSimulation(kSubstep, 0, kSubstep);
    }

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    btBoxShape groundShape{btVector3(100, 0.5, 100)};
    btRigidBody groundBody{
        btRigidBody::btRigidBodyConstructionInfo(0.0, nullptr, &groundShape, btVector3(0, 0, 0))};
    std::vector<std::unique_ptr<btConvexHullShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<std::unique_ptr<btTypedConstraint>> joints;
};

// Kept out of line so that callgrind can count them alone.
template <typename World>
[[gnu::noinline]] void simulateFrames(World& world) {
    for (int f = 0; f < kFrames; ++f) world.frame();
}

// Both in turn, each from a fresh drop, timed alike: ms per frame and the ratio.
void BM_ClusterFallAndBreak(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    std::chrono::duration<double> ours{0}, raw{0};
    double broken = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        auto mine = std::make_unique<Ours>();
        auto stock = std::make_unique<Raw>(*mine);
        state.ResumeTiming();
        auto start = Clock::now();
        simulateFrames(*mine);
        ours += Clock::now() - start;
        start = Clock::now();
        simulateFrames(*stock);
        raw += Clock::now() - start;
        state.PauseTiming();
        broken = static_cast<double>(mine->broken());
        stock.reset();
        mine.reset();
        state.ResumeTiming();
    }
    const double frames = static_cast<double>(state.iterations()) * kFrames;
    state.counters["ours_ms_per_frame"] = ours.count() * 1e3 / frames;
    state.counters["raw_ms_per_frame"] = raw.count() * 1e3 / frames;
    state.counters["ratio"] = ours.count() / raw.count();
    state.counters["broken_glue"] = broken;
}

}  // namespace

BENCHMARK(BM_ClusterFallAndBreak)->Unit(benchmark::kMillisecond);
