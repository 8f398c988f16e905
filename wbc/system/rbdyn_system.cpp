#include "wbc/system/rbdyn_system.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "core/buffers/buffer_component.h"
#include "core/components/dof_indices_component.h"
#include "core/components/solver_component.h"
#include "core/context/emplace_each.h"
#include "core/context/registry.h"
#include "core/logging/loggers.h"
#include "core/shared/archetype_component.h"
#include "scene/connections/membership.h"
#include "scene/entities/entity_printer.h"
#include "scene/frames/frames.h"
#include "wbc/multibody/centre_of_mass.h"
#include "wbc/multibody/data.h"
#include "wbc/multibody/kinematics.h"
#include "wbc/system/character_model.h"
#include "wbc/system/eigen_conversions.h"
#include "wbc/system/rbdyn_components.h"
#include "wbc/system/sample_configuration.h"
#include "wbc/system/solver_characters.h"

namespace Tumbra::RBDynSystem {

namespace {

spdlog::logger* gLogger = nullptr;

spdlog::logger& logger() {
    return gLogger ? *gLogger : Logging::acquire(TmLoggingName::kPhysicsSystem);
}

/// The simulation sample of the frame, clamped to the buffer; null for none.
TmSimulationSample* sampleAt(ecs::entity solver, std::int32_t frame, unsigned long& index) {
    auto* buffer = TmRegistry.try_get<TmSimulationBufferComponent>(solver);
    if (!buffer || buffer->empty()) return nullptr;
    index =
        std::min<unsigned long>(static_cast<unsigned long>(std::max(frame, 0)), buffer->size() - 1);
    return buffer->sample(index);
}

void clearIndices(const std::vector<ecs::entity>& markers) {
    for (const ecs::entity marker : markers)
        if (auto* dofs = TmRegistry.try_get<TmDofIndicesComponent>(marker)) *dofs = {};
}

/// first, first + 1, ..., first + count - 1.
std::vector<std::uint32_t> consecutive(int first, int count) {
    std::vector<std::uint32_t> entries;
    for (int i = 0; i < count; ++i) entries.push_back(static_cast<std::uint32_t>(first + i));
    return entries;
}

void fillIndices(const Multibody::Model& model, const RbdynGraphComponent& graph) {
    for (int index = 0; index < model.linkCount(); ++index) {
        const Multibody::Model::Link& link = model.link(index);
        const ecs::entity marker = graph.markers[static_cast<std::size_t>(index)];
        auto* dofs = TmRegistry.try_get<TmDofIndicesComponent>(marker);
        if (!dofs) continue;
        dofs->positionDofs =
            consecutive(link.positionIndex, Multibody::positionCount(link.settings.joint));
        dofs->velocityDofs = consecutive(link.velocityIndex, link.velocities);
    }
}

/// The character's records emptied: no model, no configurations.
void forget(ecs::entity character) {
    clearIndices(TmRegistry.get<RbdynGraphComponent>(character).markers);
    clearIndices(Scene::findMembers(character, TmArchetype::kMarker));
    TmRegistry.replace<RbdynComponent>(character);
    TmRegistry.replace<RbdynDynamicsComponent>(character);
    TmRegistry.replace<RbdynComComponent>(character);
    TmRegistry.replace<RbdynConfigurationComponent>(character);
    TmRegistry.replace<RbdynGraphComponent>(character);
    TmRegistry.replace<RbdynConfigurationListComponent>(character);
}

/// False, with the reason logged, when the character has no model.
bool rebuild(ecs::entity character, double scale) {
    forget(character);
    try {
        RbdynGraphComponent graph = CharacterModel::graphOf(character, scale);
        auto model =
            std::make_shared<const Multibody::Model>(CharacterModel::modelOf(graph, scale));
        fillIndices(*model, graph);
        TmRegistry.replace<RbdynDynamicsComponent>(character,
                                                   std::make_shared<Multibody::Data>(*model));
        TmRegistry.replace<RbdynComponent>(character, std::move(model));
        TmRegistry.replace<RbdynGraphComponent>(character, std::move(graph));
        return true;
    } catch (const std::runtime_error& error) {
        logger().warn("RBDynSystem: character {} {}", character, error.what());
        return false;
    }
}

/// The centre of mass's acceleration from its velocity at the frame before,
/// over the time one frame simulates; zero without that frame.
Math::Vector3d acceleration(ecs::entity solver, const RbdynConfigurationListComponent& list,
                            unsigned long index, const Math::Vector3d& velocity) {
    if (index == 0 || index > list.frames.size()) return Math::Vector3d(0.0);
    const RbdynConfigurationComponent& before = list.frames[index - 1];
    if (before.frame != static_cast<std::int32_t>(index) - 1) return Math::Vector3d(0.0);
    const auto [steps, step] = tmDeltaTime(solver);
    const double seconds = static_cast<double>(steps) * step;
    return seconds > 0.0 ? (velocity - before.comVelocity) / seconds : Math::Vector3d(0.0);
}

void updateCharacter(ecs::entity solver, ecs::entity character, const TmSimulationSample& sample,
                     unsigned long index) {
    const auto& model = TmRegistry.get<RbdynComponent>(character).model;
    Multibody::Data* data = TmRegistry.get<RbdynDynamicsComponent>(character).data.get();
    auto& current = TmRegistry.get<RbdynConfigurationComponent>(character);
    if (!model || !data) return;
    Eigen::VectorXd q;
    Eigen::VectorXd v;
    current.frame = -1;
    if (!SampleConfiguration::read(*model, TmRegistry.get<RbdynGraphComponent>(character), sample,
                                   SolverCharacters::sceneScaleOf(solver), q, v))
        return;
    Multibody::forwardKinematics(*model, q, *data);
    Multibody::forwardVelocity(*model, v, *data);

    auto& list = TmRegistry.get<RbdynConfigurationListComponent>(character);
    TmComComponent& com = TmRegistry.get<RbdynComComponent>(character).value;
    com.position = EigenConversions::toMath(Multibody::centreOfMass(*data));
    com.velocity = EigenConversions::toMath(Multibody::centreOfMassVelocity(*data));
    com.acceleration = acceleration(solver, list, index, com.velocity);

    current.frame = static_cast<std::int32_t>(index);
    current.positions.assign(q.data(), q.data() + q.size());
    current.velocities.assign(v.data(), v.data() + v.size());
    current.comVelocity = com.velocity;
    if (list.frames.size() <= index) list.frames.resize(index + 1);
    list.frames[index] = current;
}

}  // namespace

void init() {
    gLogger = &Logging::acquire(TmLoggingName::kPhysicsSystem);
}

void postConstructor(ecs::entity entity) {
    if (entity != TmArchetype::kCharacter) return;
    emplaceEach<RbdynComponent, RbdynDynamicsComponent, RbdynComComponent,
                RbdynConfigurationComponent, RbdynIsInitialised, RbdynGraphComponent,
                RbdynConfigurationListComponent>(entity);
}

TmStatus reset(ecs::entity solver) {
    const double scale = SolverCharacters::sceneScaleOf(solver);
    TmStatus status = TmStatus::kSuccess;
    for (const ecs::entity character : SolverCharacters::charactersWith<RbdynIsInitialised>(solver))
        if (!rebuild(character, scale)) status = TmStatus::kFailure;
    return status;
}

void update(ecs::entity solver, std::int32_t frame) {
    unsigned long index = 0;
    const TmSimulationSample* sample = sampleAt(solver, frame, index);
    if (!sample) return;
    for (const ecs::entity character : SolverCharacters::charactersWith<RbdynIsInitialised>(solver))
        updateCharacter(solver, character, *sample, index);
}

void fetch(ecs::entity solver, std::int32_t frame) {
    unsigned long index = 0;
    TmSimulationSample* sample = sampleAt(solver, frame, index);
    if (!sample) return;
    for (const ecs::entity character : SolverCharacters::charactersWith<RbdynIsInitialised>(solver))
        if (TmRegistry.get<RbdynConfigurationComponent>(character).frame ==
            static_cast<std::int32_t>(index))
            sample->coms[character] = TmRegistry.get<RbdynComComponent>(character).value;
}

}  // namespace Tumbra::RBDynSystem
