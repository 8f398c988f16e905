// The memory a solver keeps per fetched frame so that any frame can be
// restored exactly: humanoids of 15 box links (the standing character of the
// whole-body control tests, its bones joined by limited cones driven towards
// the rest pose) on a ground, falling to lie there or standing from an
// animated pelvis, stepped in 4 substeps a frame and fetched. Reports the heap the kept frames take (simulation samples and the
// exact-restore state) per body per frame, for 1 and 50 characters; and
// the same for one character under whole-body control, whose records of
// the control's warm start are kept per frame too.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstddef>
#include <string>
#include <vector>

#include "bench/bench_status.h"
#include "core/api/lifecycle.h"
#include "core/buffers/buffer_component.h"
#include "core/components/drive_component.h"
#include "core/components/geometry_description_component.h"
#include "core/components/joint_component.h"
#include "core/components/limit_component.h"
#include "core/components/mesh_component.h"
#include "core/components/rest_component.h"
#include "core/components/rigid_component.h"
#include "core/components/solver_component.h"
#include "core/components/time_component.h"
#include "core/context/registry.h"
#include "core/host/host_interface.h"
#include "core/math/transform.h"
#include "scene/connections/membership.h"
#include "scene/entities/create.h"
#include "scene/states/clear.h"
#include "simulation/bullet/body.h"
#include "simulation/bullet/cooking/triangle_mesh.h"
#include "simulation/bullet/physics_scene.h"
#include "simulation/bullet/stepping/step_state.h"
#include "simulation/handles/slots.h"
#include "simulation/world/fetch_restore.h"
#include "simulation/world/physx_system.h"
#include "simulation/world/stepping.h"
#include "tests/wbc/system/standing_scene.h"
#include "wbc/system/character_control.h"
#include "wbc/system/wbc_components.h"
#include <cstdio>
#include <cstring>

namespace {

using namespace Tumbra;

constexpr int kFrames = 240;  // 10 s: the characters fall, land and lie
constexpr double kSpacing = 150.0;

/// The library started, once for every benchmark of the run.
void startOnce() {
    static const bool started = (requireSuccess(TmInit(nullptr, TmContextState::kIdle)), true);
    (void)started;
}

/// The characters in a grid on one ground, markers of one solver whose
/// scene a reset built; frame 0 fetched.
struct Crowd {
    Crowd(int characters, bool animatedRoots) {
        startOnce();
        solver = Scene::create(TmArchetype::kSolver, "solver", ecs::null);
        auto& settings = TmRegistry.get<TmSolverComponent>(solver);
        settings.substeps = 4;
        settings.gravity = {0.0, -982.0, 0.0};
        TmRegistry.get<TmTimeComponent>(solver).frameDuration = 1.0f / 24.0f;
        auto& animation = TmRegistry.get<TmAnimationBufferComponent>(solver).samples;
        animation.assign(1, {});
        animation[0].state = TmSampleState::kActive;
        TmRegistry.get<TmSimulationBufferComponent>(solver).samples.assign(1, {});
        ground(kSpacing * (characters + 1));
        for (int c = 0; c < characters; ++c)
            humanoid(Math::Vector3d(kSpacing * (c % 10), 0.0, kSpacing * (c / 10)), animatedRoots);
        PhysXSystem::reset(solver);
        PhysXSystem::fetch(solver, 0);
    }
    ~Crowd() { requireSuccess(Scene::clear()); }
    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;

    void ground(double half) const {
        const ecs::entity e = Scene::create(TmArchetype::kEnvironment, "ground", ecs::null);
        requireSuccess(Scene::assign(e, solver));
        TmMeshComponent mesh;
        for (const auto& [x, z] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}})
            mesh.vertices.push_back(Math::Vector3d(x * half, 0, z * half));
        mesh.indices = {0, 2, 1, 0, 3, 2};
        TmRegistry.get<Physics::TriangleMeshSlot>(e) =
            Physics::TriangleMeshSlot(geometry::createTriangleMesh(mesh, Math::Vector3d(1)));
        TmRegistry.emplace_or_replace<TmRigidComponent>(e);
        TmRegistry.emplace_or_replace<TmRestComponent>(e);
    }

    /// With an animated root, the pelvis is kinematic at its rest pose and
    /// the character stands on its feet; else it falls and lies.
    void humanoid(const Math::Vector3d& offset, bool animatedRoot) {
        auto& animation = TmRegistry.get<TmAnimationBufferComponent>(solver).samples[0];
        auto& simulation = TmRegistry.get<TmSimulationBufferComponent>(solver).samples[0];
        std::vector<ecs::entity> links;
        for (const WbcScene::Bone& bone : WbcScene::bones()) {
            const ecs::entity link = Scene::create(TmArchetype::kMarker, bone.name, ecs::null);
            requireSuccess(Scene::assign(link, solver));
            animation.transforms[link].matrix = Math::translationMatrix(bone.at + offset);
            auto& d = TmRegistry.get<TmGeometryDescriptionComponent>(link);
            d.type = TmGeometryType::kBox;
            d.extents = Math::Vector3f(bone.extents);
            if (bone.parent >= 0) {
                const WbcScene::Bone& parent =
                    WbcScene::bones()[static_cast<std::size_t>(bone.parent)];
                const Math::Vector3d pivot = 0.5 * (bone.at + parent.at);
                auto& joint = TmRegistry.get<TmJointComponent>(link);
                joint = TmJointComponent{.parent = links[static_cast<std::size_t>(bone.parent)],
                                         .child = link};
                joint.parentFrame = Math::translationMatrix(pivot - parent.at);
                joint.childFrame = Math::translationMatrix(pivot - bone.at);
                TmLimitComponent& limit = TmRegistry.get<TmLimitComponent>(link);
                limit = TmLimitComponent{};
                limit.enabled = true;
                limit.swing1 = limit.swing2 = 0.5f;
                animation.drives[link] = TmDriveComponent{};
            }
            TmRigidComponent rigid = TmRegistry.get<TmRigidComponent>(link);
            rigid.kinematic = animatedRoot && bone.parent < 0;
            animation.rigids[link] = rigid;
            simulation.transforms[link];
            links.push_back(link);
        }
        bodies += static_cast<int>(links.size());
    }

    ecs::entity solver{ecs::null};
    int bodies = 0;
};

std::size_t heapInUse() {
    return mallinfo2().uordblks;
}

/// The heap the kept frames took, per body per frame: in all, and of that
/// the simulation samples (freed after the run to weigh them).
void BM_FrameRecord(benchmark::State& state) {
    const int characters = static_cast<int>(state.range(0));
    const bool animatedRoots = state.range(1) != 0;
    double total = 0.0;
    double samples = 0.0;
    for (auto _ : state) {
        Crowd crowd(characters, animatedRoots);
        const double bodyFrames = crowd.bodies * double{kFrames};
        const std::size_t before = heapInUse();
        for (int f = 1; f <= kFrames; ++f) {
            PhysXSystem::simulate(crowd.solver, f);
            PhysXSystem::fetch(crowd.solver, f);
        }
        const std::size_t after = heapInUse();
        auto& kept = TmRegistry.get<TmSimulationBufferComponent>(crowd.solver).samples;
        kept.resize(1);
        kept.shrink_to_fit();
        total = static_cast<double>(after - before) / bodyFrames;
        samples = static_cast<double>(after - heapInUse()) / bodyFrames;
    }
    state.counters["bytes_per_body_per_frame"] = total;
    state.counters["of_which_samples"] = samples;
    state.counters["of_which_exact_state"] = total - samples;
}

/// The same for the standing character under whole-body control (one
/// reaching hand), its frames shown through the host: in all, and of that
/// the simulation samples and the control's frame records.
void BM_ControlFrameRecord(benchmark::State& state) {
    double total = 0.0;
    double samples = 0.0;
    double records = 0.0;
    for (auto _ : state) {
        startOnce();
        Host::Interface& host = *Host::getInterface();
        const ecs::entity solver = TmSceneCreate(TmArchetype::kSolver, "solver", ecs::null);
        const WbcScene::Standing scene = WbcScene::build(host, solver);
        requireSuccess(host.setInteger(scene.character, "substeps", 4, false));
        requireSuccess(host.setEnum(scene.hands[0], "type", 1, false));
        const Math::Vector3d hand = WbcScene::bones()[WbcScene::kHands[0]].at;
        requireSuccess(host.setMatrix(scene.hands[0], "targetMatrix",
                                      Math::translationMatrix(hand + Math::Vector3d(5, 10, 25)),
                                      false));
        WbcScene::show(host, solver, 0);
        const double bodyFrames = static_cast<double>(scene.markers.size()) * kFrames;
        const std::size_t before = heapInUse();
        for (int frame = 1; frame <= kFrames; ++frame) WbcScene::show(host, solver, frame);
        const std::size_t after = heapInUse();
        auto& kept = TmRegistry.get<TmSimulationBufferComponent>(solver).samples;
        kept.resize(1);
        kept.shrink_to_fit();
        const std::size_t withoutSamples = heapInUse();
        auto& frames = TmRegistry.get<WbcProblemListComponent>(scene.character).frames->frames;
        frames.resize(1);
        frames.shrink_to_fit();
        total = static_cast<double>(after - before) / bodyFrames;
        samples = static_cast<double>(after - withoutSamples) / bodyFrames;
        records = static_cast<double>(withoutSamples - heapInUse()) / bodyFrames;
        requireSuccess(Scene::clear());
    }
    state.counters["bytes_per_body_per_frame"] = total;
    state.counters["of_which_samples"] = samples;
    state.counters["of_which_control_records"] = records;
}

}  // namespace

// Arguments: characters, and whether their roots are animated (standing).
BENCHMARK(BM_FrameRecord)
    ->Args({1, 0})
    ->Args({50, 0})
    ->Args({1, 1})
    ->Args({50, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ControlFrameRecord)->Iterations(1)->Unit(benchmark::kMillisecond);
