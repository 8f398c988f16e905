#include <algorithm>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "archetypes/anim/anim_system.h"
#include "archetypes/solver/frame_driver.h"
#include "archetypes/solver/solver.h"
#include "core/buffers/buffer_component.h"
#include "core/buffers/sampler.h"
#include "core/components/cluster_pieces.h"
#include "core/components/kinematic_component.h"
#include "core/components/root_component.h"
#include "core/host/host_interface.h"
#include "core/logging/loggers.h"
#include "core/shared/archetype_component.h"
#include "scene/connections/membership.h"
#include "scene/frames/frames.h"
#include "scene/hierarchy/parenting.h"
#include "scene/states/destruction.h"
#include "scene/states/entity_state.h"
#include "scene/states/tags.h"
#include "simulation/world/cluster_physics.h"

namespace Tumbra {

namespace {

/// Markers, characters, constraints, end effectors and pieces.
constexpr auto kSimulated = static_cast<TmArchetype>(3028);
/// The last animation index a host frame reaches.
constexpr int kLastAnimationIndex = 100000;

bool counts(ecs::entity member) {
    return !Scene::isRemoved(member) && Scene::isEnabled(member);
}

/// A copy of the member's component into the map, when it has one.
template <typename Component, typename Map>
void copyInto(Map& map, ecs::entity member) {
    if (const auto* component = TmRegistry.try_get<Component>(member)) map[member] = *component;
}

void fetchMember(TmAnimationSample& sample, ecs::entity member) {
    if (const auto* kinematic = TmRegistry.try_get<TmKinematicComponent>(member))
        sample.transforms[member].matrix = kinematic->matrix;
    copyInto<TmRigidComponent>(sample.rigids, member);
    copyInto<TmDriveComponent>(sample.drives, member);
    copyInto<TmLimitComponent>(sample.limits, member);
    copyInto<TmJointAnimation>(sample.jointAnimations, member);
    copyInto<TmDistanceJointComponent>(sample.distanceJoints, member);
    copyInto<TmFixedJointComponent>(sample.fixedJoints, member);
    copyInto<TmFieldComponent>(sample.fields, member);
}

void fetchCluster(TmAnimationSample& sample, ecs::entity cluster) {
    copyInto<TmRigidComponent>(sample.rigids, cluster);
    const auto* pieces = TmRegistry.try_get<TmClusterPieces>(cluster);
    auto& transforms = sample.clusterTransforms[cluster].transforms;
    if (!pieces) return;
    for (const Math::Matrix4d& rest : pieces->restMatrices) transforms.emplace_back().matrix = rest;
}

/// The buffers' template samples: an identity pose for every marker and
/// piece, a zero centre of mass for every character, an empty record for
/// every cluster.
std::pair<TmSimulationSample, TmOutputSample> templates(ecs::entity solver) {
    TmSimulationSample simulation;
    TmOutputSample output;
    for (const ecs::entity member : Scene::findMembers(solver, kSimulated, false)) {
        if (!counts(member)) continue;
        if (member == TmArchetype::kMarker || member == TmArchetype::kPiece) {
            simulation.transforms[member];
            simulation.rigidStates[member];
            simulation.contacts[member];
            output.transforms[member];
        } else if (member == TmArchetype::kCharacter) {
            simulation.coms[member];
        }
    }
    for (const ecs::entity cluster : Scene::findMembers(solver, TmArchetype::kCluster, false)) {
        if (!counts(cluster)) continue;
        simulation.clusterTransforms[cluster];
        output.clusterTransforms[cluster];
    }
    return {simulation, output};
}

bool climbsOn(ecs::entity parent) {
    return TmRegistry.valid(parent) && parent != TmArchetype::kSolver;
}

/// The last parent before the climb from the member meets a solver, an
/// invalid entity or an entity already passed; null when the first does.
ecs::entity climbToRoot(ecs::entity member) {
    std::unordered_set<ecs::entity> visited{member};
    ecs::entity root = ecs::null;
    for (ecs::entity parent = Scene::getParent(member);
         climbsOn(parent) && visited.insert(parent).second; parent = Scene::getParent(parent))
        root = parent;
    return root;
}

/// The end of the climb from each entity climbed in one pass (itself when
/// its parent stops the climb); empty while that entity's climb is under way.
using ClimbEnds = std::unordered_map<ecs::entity, std::optional<ecs::entity>>;

/// climbToRoot, reusing the ends of the climbs before it, so that a pass over
/// a chain climbs each parent once instead of once per member below it.
ecs::entity climbToRoot(ecs::entity member, ClimbEnds& ends) {
    std::vector<ecs::entity> climbed;
    ecs::entity root = ecs::null;
    for (ecs::entity parent = Scene::getParent(member); climbsOn(parent);
         parent = Scene::getParent(parent)) {
        const auto known = ends.find(parent);
        if (known != ends.end() && known->second) {
            root = *known->second;
            break;
        }
        if (known != ends.end() || parent == member) {
            // A cycle, which the scene graph refuses: where the climb ends
            // depends on where it starts.
            for (const ecs::entity e : climbed) ends.erase(e);
            return climbToRoot(member);
        }
        ends.emplace(parent, std::nullopt);
        climbed.push_back(parent);
        root = parent;
    }
    for (const ecs::entity e : climbed) ends[e] = root;
    return root;
}

}  // namespace

int animationIndex() {
    return std::clamp(Host::getInterface()->getRelativeFrame(), 0, kLastAnimationIndex);
}

void TmSolver::_fetchAnimation(ecs::entity solver) {
    const int index = animationIndex();
    TmAnimationSample sample;
    for (const ecs::entity member : Scene::findMembers(solver, kSimulated, true))
        if (counts(member)) fetchMember(sample, member);
    for (const ecs::entity cluster : Scene::findMembers(solver, TmArchetype::kCluster, true))
        if (counts(cluster)) fetchCluster(sample, cluster);
    (void)AnimSystem::fetch(solver, index, sample);
    auto& buffer = TmRegistry.get<TmAnimationBufferComponent>(solver);
    const auto at = static_cast<unsigned long>(index);
    (void)Sampler::insert(buffer, std::move(sample), at);
    (void)Sampler::touch(buffer, at);
}

void TmSolver::_copyAnimationToSimulation(ecs::entity solver, std::int32_t) {
    auto& animation = TmRegistry.get<TmAnimationBufferComponent>(solver);
    auto& simulation = TmRegistry.get<TmSimulationBufferComponent>(solver);
    if (animation.empty() || simulation.empty()) return;
    TmSimulationSample& to = Sampler::at(simulation, simulation.currentIndex);
    to.transforms = Sampler::at(animation, animation.currentIndex).transforms;
    cluster::writeToSample(solver, to);
}

void TmSolver::_onBufferChanged(ecs::entity solver) {
    _garbageCollect(solver);
    const auto [simulation, output] = templates(solver);
    const auto n = static_cast<std::size_t>(Scene::getBufferSize());
    auto& simulationBuffer = TmRegistry.get<TmSimulationBufferComponent>(solver);
    auto& outputBuffer = TmRegistry.get<TmOutputBufferComponent>(solver);
    simulationBuffer.samples.assign(n, simulation);
    outputBuffer.samples.assign(n, output);
    (void)Sampler::touch(simulationBuffer, 0);
    (void)Sampler::touch(outputBuffer, 0);
    Logging::acquire(TmLoggingName::kSolver).trace("Buffer changed to size {}", n);
}

void TmSolver::_onRootChanged(ecs::entity solver) {
    ClimbEnds ends;
    for (const ecs::entity member : Scene::findMembers(solver, TmArchetype::kAny, false)) {
        if (Scene::isRemoved(member) ||
            !TmRegistry.all_of<TmRootComponent, TmRigidComponent>(member))
            continue;
        TmRegistry.replace<TmRootComponent>(member, TmRootComponent{climbToRoot(member, ends)});
    }
}

void _garbageCollect(ecs::entity solver) {
    for (const ecs::entity member : Scene::findMembers(solver, TmArchetype::kAny, false))
        if (TmRegistry.valid(member) && TmRegistry.all_of<TmDestroyComponent>(member))
            (void)Scene::destroyNow(member);
}

}  // namespace Tumbra
