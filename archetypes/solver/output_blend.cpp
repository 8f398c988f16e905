#include <algorithm>
#include <vector>

#include "archetypes/solver/frame_driver.h"
#include "archetypes/solver/solver.h"
#include "core/buffers/buffer_component.h"
#include "core/buffers/sampler.h"
#include "core/components/joint_component.h"
#include "core/components/solver_component.h"
#include "core/context/registry.h"
#include "core/math/interpolation.h"
#include "core/options/option_cache.h"
#include "core/shared/archetype_component.h"
#include "scene/connections/membership.h"
#include "scene/hierarchy/parenting.h"
#include "simulation/dispatch/physics_system.h"

namespace Tumbra {

namespace {

/// The output transform of one entity.
TmTransformComponent blended(const TmTransformComponent& animation,
                             const TmTransformComponent& simulation, float blend) {
    if (blend == 0.0f) return animation;
    if (blend >= 1.0f) return simulation;
    TmTransformComponent t;
    t.matrix = Math::interpolateMatrix(animation.matrix, simulation.matrix, blend);
    return t;
}

/// Every piece's previous pose its own, then, with a previous sample, the
/// previous sample's over the pieces both hold.
void previousClusterPoses(TmOutputSample& out, const TmSimulationSample* previous) {
    for (auto& [cluster, record] : out.clusterTransforms) {
        for (TmTransformComponent& piece : record.transforms) piece.previousMatrix = piece.matrix;
        if (!previous) continue;
        const auto before = previous->clusterTransforms.find(cluster);
        if (before == previous->clusterTransforms.end()) continue;
        const auto& pieces = before->second.transforms;
        const std::size_t n = std::min(pieces.size(), record.transforms.size());
        for (std::size_t i = 0; i < n; ++i) record.transforms[i].previousMatrix = pieces[i].matrix;
    }
}

/// The tops of the solver's trees: its members without a parent and those
/// right under the solver.
std::vector<ecs::entity> treeTops(ecs::entity solver) {
    std::vector<ecs::entity> tops = Scene::roots(solver);
    for (const ecs::entity child : Scene::getChildren(solver))
        if (Scene::isMemberOf(child, solver)) tops.push_back(child);
    return tops;
}

}  // namespace

void TmSolver::_blendOutput(ecs::entity solver, std::int32_t frame) {
    if (!TmRegistry.get<TmSolverComponent>(solver).solverEnabled)
        (void)PhysicsSystem::snapToAnimation(solver);
    _blendSimulationOutput(solver, frame);
}

void TmSolver::_blendSimulationOutput(ecs::entity solver, std::int32_t frame) {
    const auto& settings = TmRegistry.get<TmSolverComponent>(solver);
    const std::int32_t f = std::min(std::max(frame, 0), TmGlobals->get<TmOptionCache>().maxFrames);
    const std::int32_t k = f - f % std::max(settings.simulateEvery, 1);
    const auto s = static_cast<unsigned long>(std::max(k, 0));
    auto& simulationBuffer = TmRegistry.get<TmSimulationBufferComponent>(solver);
    auto& animationBuffer = TmRegistry.get<TmAnimationBufferComponent>(solver);
    auto& outputBuffer = TmRegistry.get<TmOutputBufferComponent>(solver);
    if (simulationBuffer.empty()) return;
    const TmSimulationSample& simulation = Sampler::at(simulationBuffer, s);
    const TmAnimationSample none;
    const TmAnimationSample& animation =
        animationBuffer.empty() ? none : Sampler::at(animationBuffer, s);
    const TmSimulationSample* previous = k >= 1 ? &Sampler::at(simulationBuffer, s - 1) : nullptr;

    TmOutputSample out;
    for (const auto& [entity, simulated] : simulation.transforms) {
        TmTransformComponent t =
            blended(Sampler::at(animation.transforms, entity), simulated, settings.blend);
        const auto before =
            previous ? previous->transforms.find(entity) : simulation.transforms.end();
        t.previousMatrix =
            previous && before != previous->transforms.end() ? before->second.matrix : t.matrix;
        t.bounds = simulated.bounds;
        out.transforms[entity] = t;
    }
    out.clusterTransforms = simulation.clusterTransforms;
    previousClusterPoses(out, previous);
    if (settings.projectOnBlend && settings.blend > 0.0f && settings.blend < 1.0f)
        for (const ecs::entity root : treeTops(solver))
            if (root == TmArchetype::kMarker)
                _applyJointProjection(simulation, out, root, settings.blend);
    (void)Sampler::insert(outputBuffer, std::move(out), static_cast<unsigned long>(f));
    outputBuffer.currentIndex =
        std::min<std::uint64_t>(static_cast<std::uint64_t>(f), outputBuffer.size() - 1);
}

void _applyJointProjection(const TmSimulationSample& simulation, TmOutputSample& output,
                           ecs::entity parent, float blend) {
    const auto parentSimulated = simulation.transforms.find(parent);
    const auto parentOutput = output.transforms.find(parent);
    if (parentSimulated == simulation.transforms.end() || parentOutput == output.transforms.end())
        return;
    const Math::Matrix4d inverse = Math::inverse(parentSimulated->second.matrix);
    const Math::Matrix4d parentPose = parentOutput->second.matrix;
    for (const ecs::entity child : Scene::getChildren(parent)) {
        const auto simulated = simulation.transforms.find(child);
        const auto out = output.transforms.find(child);
        const auto* joint = TmRegistry.try_get<TmJointComponent>(child);
        if (simulated == simulation.transforms.end() || out == output.transforms.end() || !joint)
            continue;
        const Math::Matrix4d local = inverse * simulated->second.matrix;
        const Math::Matrix4d r = Math::interpolateMatrix(joint->parentFrame, local, blend);
        out->second.matrix[3] = (parentPose * r)[3];
        _applyJointProjection(simulation, output, child, blend);
    }
}

}  // namespace Tumbra
