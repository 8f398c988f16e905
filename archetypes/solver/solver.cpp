#include "archetypes/solver/solver.h"

#include <vector>

#include "archetypes/common/flags.h"
#include "archetypes/solver/host_state.h"
#include "core/buffers/buffer_component.h"
#include "core/components/change_flags.h"
#include "core/components/color_component.h"
#include "core/components/culled_component.h"
#include "core/components/default_characters_component.h"
#include "core/components/drawable_changed_component.h"
#include "core/components/drawable_component.h"
#include "core/components/export_component.h"
#include "core/components/export_message_component.h"
#include "core/components/fields_component.h"
#include "core/components/lod_component.h"
#include "core/components/marker_drawables.h"
#include "core/components/members_dirty.h"
#include "core/components/order_component.h"
#include "core/components/rest_component.h"
#include "core/components/root_component.h"
#include "core/components/scale_component.h"
#include "core/components/selectable_component.h"
#include "core/components/solver_component.h"
#include "core/components/solver_drawable_component.h"
#include "core/components/solver_ui_component.h"
#include "core/components/time_component.h"
#include "core/context/application_state.h"
#include "core/context/emplace_each.h"
#include "core/context/solver_settings_reader.h"
#include "core/events/events.h"
#include "core/host/host_interface.h"
#include "core/logging/loggers.h"
#include "core/shared/archetype_component.h"
#include "scene/connections/member_caches.h"
#include "scene/connections/membership.h"
#include "scene/graph/directed_graph.h"
#include "scene/states/destruction.h"
#include "scene/states/dirty.h"
#include "scene/states/entity_state.h"
#include "simulation/dispatch/physics_system.h"
#include "simulation/world/post_constructors.h"

namespace Tumbra {

namespace {

spdlog::logger& solverLog() {
    return Logging::acquire(TmLoggingName::kSolver);
}

std::vector<ecs::entity> members(ecs::entity solver, TmArchetype archetype = TmArchetype::kAny) {
    return Scene::findMembers(solver, archetype, false);
}

/// The interface scales come from the host's options.
void readInterfaceScales() {
    const Host::Interface* host = Host::getInterface();
    if (!host) return;
    auto& app = TmGlobals->get<TmApplicationStateComponent>();
    app.globalScale = host->getScalarOption("scale", 1.0);
    app.dpiScale = host->getScalarOption("dpiScale", 1.0);
    app.resolutionScale = host->getScalarOption("resolutionScaleFactor", 1.0);
}

}  // namespace

TmSolver::TmSolver() {
    TmRegistry.on_update<TmMembersChangedComponent>().connect<&onMembersChanged>();
    TmRegistry.on_update<TmBufferChangedComponent>().connect<&onBufferChanged>();
    TmOn<TmTopologyChangedEvent>().connect<&onTopologyCanged>();
    if (auto* reader = TmGlobals->find<TmSolverSettingsReader>())
        reader->read = &_readSavedSettingsFromHost;
    solverLog();
}

ecs::entity TmSolver::create(const std::string& name) const {
    const ecs::entity solver = TmArchetypeBase::create(name);
    emplaceEach<TmExportComponent, TmExportMessageComponent, TmOrderComponent, TmSceneComponent,
                TmNewSceneComponent, TmTimeComponent, TmSolverDrawableComponent, TmSolverComponent,
                TmSolverUIComponent, TmDefaultCharactersComponent, TmAnimationBufferComponent,
                TmSimulationBufferComponent, TmOutputBufferComponent, TmBufferChangedComponent,
                TmRootsComponent, TmFieldsComponent, TmFieldsDrawableComponent, TmColorComponent,
                TmRenderDrawableComponent, TmDrawableComponent, TmRestComponent, TmScaleComponent,
                TmFieldsChangedComponent, TmRootChangedComponent, TmDrawableChangedComponent,
                TmMembersChangedComponent, TmSolverChangedComponent, TmScaleChangedComponent,
                TmSelectableComponent, TmMembersDirty, TmSceneRenderComponent>(solver);
    PhysXSystem::scenePostConstructor(solver);
    PhysicsSystem::characterPostConstructor(solver);
    readInterfaceScales();
    return solver;
}

TmStatus TmSolver::preDestructor(ecs::entity entity) const {
    // A copy: each destruction edits the registry.
    const std::vector<ecs::entity> characters =
        TmRegistry.get<TmDefaultCharactersComponent>(entity).entities;
    for (const ecs::entity character : characters)
        if (TmRegistry.valid(character)) (void)Scene::destroyNow(character);  // always goes
    return TmStatus::kSuccess;
}

void TmSolver::computeMembers(ecs::entity solver) {
    if (!TmRegistry.get<TmMembersChangedComponent>(solver).value) return;
    _onMembersChanged(solver);
    TmRegistry.replace<TmMembersChangedComponent>(solver, false);
}

void TmSolver::_onMembersChanged(ecs::entity solver) {
    _updateCulling(solver);
    _updateDrawableComponent(solver);
    _updateOrderComponent(solver);
    _updateCulledComponent(solver);
    Flags::raise<TmRootChangedComponent>(solver);
    Flags::raise<TmBufferChangedComponent>(solver);
}

void TmSolver::_updateCulling(ecs::entity solver) {
    for (const ecs::entity member : members(solver)) TmRegistry.remove<TmCulledComponent>(member);
}

void TmSolver::_updateDrawableComponent(ecs::entity solver) {
    for (const ecs::entity member : members(solver))
        if (!Scene::isRemoved(member) && TmRegistry.all_of<TmDrawableChangedComponent>(member))
            Flags::raise<TmDrawableChangedComponent>(member);
}

void TmSolver::_updateOrderComponent(ecs::entity solver) {
    std::int32_t order = 0;
    for (const ecs::entity member : members(solver))
        if (!Scene::isRemoved(member) && TmRegistry.all_of<TmOrderComponent>(member))
            TmRegistry.replace<TmOrderComponent>(member, order++);
}

void TmSolver::_updateCulledComponent(ecs::entity solver) {
    const std::uint32_t lod = TmRegistry.get<TmSolverComponent>(solver).lod;
    for (const ecs::entity marker : members(solver, TmArchetype::kMarker)) {
        if (Scene::isRemoved(marker)) continue;
        const auto* level = TmRegistry.try_get<TmLodComponent>(marker);
        if (level && !isKeptAtLevelOfDetail(level->op, lod, level->level))
            TmRegistry.emplace_or_replace<TmCulledComponent>(marker, true);
    }
}

bool isKeptAtLevelOfDetail(TmLodOp op, std::uint32_t lod, std::uint32_t level) {
    switch (op) {
    case TmLodOp::kLessThan:
        return lod >= level;
    case TmLodOp::kGreaterThan:
        return lod <= level;
    case TmLodOp::kEqual:
        return lod == level;
    case TmLodOp::kNotEqual:
        return lod != level;
    default:
        return false;
    }
}

void onMembersChanged(ecs::registry& registry, ecs::entity entity) {
    if (entity != TmArchetype::kSolver) return;
    if (!Scene::isDirty(entity, TmDirty::kMembersChanged)) {
        (void)Scene::setDirty(entity, TmDirty::kMembersChanged);  // a solver has an archetype
        solverLog().trace("Members changed");
    }
    registry.replace<TmMembersDirty>(entity, TmMembersDirty::kAll);
}

void onBufferChanged(ecs::registry&, ecs::entity entity) {
    if (entity != TmArchetype::kSolver || Scene::isDirty(entity, TmDirty::kBufferResized)) return;
    (void)Scene::setDirty(entity, TmDirty::kBufferResized);  // a solver has an archetype
    solverLog().trace("Buffer resized");
}

void onTopologyCanged(TmTopologyChangedEvent& event) {
    if (!event.graph || event.graph->type() != TmGraphType::kSceneGraph) return;
    TmRegistry.storage<TmMembersChangedComponent>().each(
        [](ecs::entity entity, TmMembersChangedComponent&) {
            TmRegistry.replace<TmMembersChangedComponent>(entity, true);
        });
}

}  // namespace Tumbra
