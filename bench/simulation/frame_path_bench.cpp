// Characters of 20 box links (10 x 2 x 2 units) in a chain of 19 joints, each
// under its own solver, hanging from a kinematic root and driven towards its
// animation, each frame stepped in 4 substeps of 1/96 s: through the
// library's frame path (the frame's inputs, drives and targets per substep,
// the step, the fetch into the simulation sample with what an exact restore
// needs), and with the same bodies and joints in raw Bullet worlds, one per
// character, that only step. Run for 1, 10 and 50 characters.
#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_status.h"
#include "core/api/lifecycle.h"
#include "core/buffers/buffer_component.h"
#include "core/components/drive_component.h"
#include "core/components/geometry_description_component.h"
#include "core/components/joint_component.h"
#include "core/components/limit_component.h"
#include "core/components/rigid_component.h"
#include "core/components/solver_component.h"
#include "core/components/time_component.h"
#include "core/context/registry.h"
#include "core/math/transform.h"
#include "scene/connections/membership.h"
#include "scene/entities/create.h"
#include "scene/states/clear.h"
#include "simulation/bullet/body.h"
#include "simulation/bullet/joint.h"
#include "simulation/bullet/joints/d6_joint.h"
#include "simulation/bullet/joints/joint_solver.h"
#include "simulation/bullet/physics_scene.h"
#include "simulation/handles/slots.h"
#include "simulation/world/fetch_restore.h"
#include "simulation/world/physx_system.h"
#include "simulation/world/stepping.h"

namespace {

using namespace Tumbra;

constexpr int kLinks = 20;
constexpr int kSubsteps = 4;
constexpr double kSubstep = 1.0 / 96.0;
constexpr int kFrames = 240;  // 10 s, from the start each time, for one character
constexpr int kFewestFrames = 24;

/// Fewer frames for more characters, so that callgrind counts a run of 50
/// in minutes; every run starts from the rest pose.
int framesFor(int characters) {
    return std::max(kFewestFrames, kFrames / characters);
}

/// The character as markers of a solver, its scene built by a reset.
struct Character {
    Character() {
        static const bool started = (requireSuccess(TmInit(nullptr, TmContextState::kIdle)), true);
        (void)started;
        solver = Scene::create(TmArchetype::kSolver, "solver", ecs::null);
        auto& settings = TmRegistry.get<TmSolverComponent>(solver);
        settings.substeps = kSubsteps;
        settings.gravity = {0.0, -982.0, 0.0};
        TmRegistry.get<TmTimeComponent>(solver).frameDuration = 1.0f / 24.0f;
        auto& animation = TmRegistry.get<TmAnimationBufferComponent>(solver).samples;
        animation.assign(1, {});
        animation[0].state = TmSampleState::kActive;
        auto& simulation = TmRegistry.get<TmSimulationBufferComponent>(solver).samples;
        simulation.assign(1, {});
        for (int i = 0; i < kLinks; ++i) {
            const ecs::entity link = Scene::create(TmArchetype::kMarker, "link", ecs::null);
            requireSuccess(Scene::assign(link, solver));
            animation[0].transforms[link].matrix =
                Math::translationMatrix(Math::Vector3d(12.0 * i, 0, 0));
            auto& d = TmRegistry.get<TmGeometryDescriptionComponent>(link);
            d.type = TmGeometryType::kBox;
            d.extents = Math::Vector3f(10, 2, 2);
            auto& joint = TmRegistry.get<TmJointComponent>(link);
            joint = TmJointComponent{.parent = links.empty() ? ecs::null : links.back(),
                                     .child = links.empty() ? ecs::null : link};
            joint.parentFrame = Math::translationMatrix(Math::Vector3d(6, 0, 0));
            joint.childFrame = Math::translationMatrix(Math::Vector3d(-6, 0, 0));
            TmLimitComponent& limit = TmRegistry.get<TmLimitComponent>(link);
            limit = TmLimitComponent{};
            limit.enabled = true;
            limit.swing1 = limit.swing2 = 0.5f;
            TmRigidComponent rigid = TmRegistry.get<TmRigidComponent>(link);
            rigid.kinematic = links.empty();
            animation[0].rigids[link] = rigid;
            if (!links.empty()) animation[0].drives[link] = TmDriveComponent{};
            simulation[0].transforms[link];
            links.push_back(link);
        }
        PhysXSystem::reset(solver);
        PhysXSystem::fetch(solver, 0);
    }
    Character(const Character&) = delete;
    Character& operator=(const Character&) = delete;

    Physics::Scene& scene() const { return *TmRegistry.get<Physics::SceneSlot>(solver); }

    ecs::entity solver{ecs::null};
    std::vector<ecs::entity> links;
};

/// The character's bodies and joints copied into a raw Bullet world, with
/// the drives and targets its first frame set.
struct RawCharacter {
    explicit RawCharacter(Physics::Scene& scene)
        : dispatcher(&configuration), world(&dispatcher, &broadphase, &solver, &configuration) {
        world.setGravity(scene.world().getGravity());
        world.getSolverInfo().m_numIterations = scene.world().getSolverInfo().m_numIterations;
        std::vector<btRigidBody*> copies;
        for (const Physics::Body* body : scene.bodies()) {
            const btRigidBody& source = body->rigid();
            btRigidBody::btRigidBodyConstructionInfo info(
                body->isKinematic() ? 0.0 : body->mass(), nullptr,
                const_cast<btCollisionShape*>(source.getCollisionShape()),
                body->massSpaceInertia());
            info.m_startWorldTransform = source.getWorldTransform();
            bodies.push_back(std::make_unique<btRigidBody>(info));
            bodies.back()->setCollisionFlags(source.getCollisionFlags());
            bodies.back()->setActivationState(DISABLE_DEACTIVATION);
            world.addRigidBody(bodies.back().get());
            copies.push_back(bodies.back().get());
        }
        const auto copyOf = [&](const Physics::Body* body) -> btRigidBody* {
            for (std::size_t i = 0; i != scene.bodies().size(); ++i)
                if (scene.bodies()[i] == body) return copies[i];
            return nullptr;
        };
        for (int i = 0; i < scene.world().getNumConstraints(); ++i) {
            const auto* handle = static_cast<const Physics::Joint*>(
                scene.world().getConstraint(i)->getUserConstraintPtr());
            const auto* d6 = dynamic_cast<const Joints::D6Joint*>(&handle->constraint());
            if (!d6) continue;
            joints.push_back(std::make_unique<Joints::D6Joint>(
                copyOf(handle->actor(0)), *copyOf(handle->actor(1)), d6->settings()));
            world.addConstraint(joints.back().get(), !d6->isCollisionEnabled());
        }
    }
    ~RawCharacter() {
        for (auto& joint : joints) world.removeConstraint(joint.get());
        for (auto& body : bodies) world.removeRigidBody(body.get());
    }

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    Joints::JointSolver solver;
    btDiscreteDynamicsWorld world;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<std::unique_ptr<btTypedConstraint>> joints;
};

// Kept out of line so that callgrind can count each alone. Frame 1 was
// stepped and fetched as the characters were set up: the frames go on from it.
[[gnu::noinline]] void libraryFrames(const std::vector<std::unique_ptr<Character>>& characters,
                                     int frames) {
    for (int f = 2; f <= frames + 1; ++f)
        for (const auto& character : characters) {
            PhysXSystem::simulate(character->solver, f);
            PhysXSystem::fetch(character->solver, 1);
        }
}

[[gnu::noinline]] void rawFrames(const std::vector<std::unique_ptr<RawCharacter>>& characters,
                                 int frames) {
    for (int f = 0; f < frames; ++f)
        for (const auto& raw : characters)
            for (int s = 0; s < kSubsteps; ++s) raw->world.stepSimulation(kSubstep, 0, kSubstep);
}

/// The characters and their raw copies, set up as a frame before leaves them
/// (the drives and targets set, the frame kept).
struct Run {
    explicit Run(int count) {
        for (int c = 0; c < count; ++c) {
            characters.push_back(std::make_unique<Character>());
            PhysXSystem::simulate(characters.back()->solver, 1);
            PhysXSystem::fetch(characters.back()->solver, 1);
            bullet.push_back(std::make_unique<RawCharacter>(characters.back()->scene()));
        }
    }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;
    ~Run() {
        bullet.clear();
        characters.clear();
        requireSuccess(Scene::clear());
    }

    std::vector<std::unique_ptr<Character>> characters;
    std::vector<std::unique_ptr<RawCharacter>> bullet;
};

// Both in turn, each from new characters, timed alike: µs per character and
// frame, and the ratio. Each goes first in one of two runs: the second finds
// less of its data in the caches the first shared with it.
void BM_FramePathRatio(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const auto count = static_cast<int>(state.range(0));
    const int frames = framesFor(count);
    std::chrono::duration<double> library{0}, raw{0};
    for (auto _ : state)
        for (const bool libraryFirst : {true, false}) {
            const Run run(count);
            for (int phase = 0; phase != 2; ++phase) {
                const auto start = Clock::now();
                if ((phase == 0) == libraryFirst) {
                    libraryFrames(run.characters, frames);
                    library += Clock::now() - start;
                } else {
                    rawFrames(run.bullet, frames);
                    raw += Clock::now() - start;
                }
            }
        }
    const double characterFrames = 2.0 * static_cast<double>(state.iterations()) * frames * count;
    state.counters["library_us_per_frame"] = library.count() * 1e6 / characterFrames;
    state.counters["bullet_us_per_frame"] = raw.count() * 1e6 / characterFrames;
    state.counters["ratio"] = library.count() / raw.count();
}

}  // namespace

BENCHMARK(BM_FramePathRatio)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);
