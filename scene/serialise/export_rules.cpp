#include "scene/serialise/export_rules.h"

#include <algorithm>
#include <utility>

#include "core/components/distance_joint_component.h"
#include "core/components/fixed_joint_component.h"
#include "core/components/group_ui_component.h"
#include "core/components/joint_component.h"
#include "core/components/pin_joint_component.h"
#include "core/components/solver_component.h"
#include "core/context/name_component.h"
#include "core/context/registry.h"
#include "core/host/host_interface.h"
#include "core/shared/archetype_component.h"
#include "scene/archetype/base_components.h"
#include "scene/connections/member_caches.h"

namespace Tumbra::Serialise {

Host::Interface* writerHost() {
    static Host::Interface* kept = nullptr;
    if (!kept) kept = Host::getInterface();
    return kept;
}

bool writerHostInstalled() {
    return writerHost() && writerHost() == Host::getInterface();
}

namespace {

/// Whether some entity's cache of type T names `container`, `except` aside.
template <typename T>
bool isNamedBy(ecs::entity container, ecs::entity except = ecs::null) {
    const ecs::storage<T>* storage = TmRegistry.find_storage<T>();
    if (!storage) return false;
    for (std::size_t pos = 0; pos < storage->size(); ++pos)
        if (storage->value_at(pos).entity == container && storage->at(pos) != except) return true;
    return false;
}

bool exportsFlag(ecs::entity entity) {
    return writerHost()->getBoolean(entity, "export");
}

bool markerExports(ecs::entity marker) {
    const ecs::entity group = TmRegistry.get<TmGroupComponent>(marker).entity;
    return !TmRegistry.valid(group) || exportsFlag(group);
}

bool constraintExports(ecs::entity constraint) {
    const TmJointComponent& joint = TmRegistry.get<TmJointComponent>(constraint);
    const bool parent = !TmRegistry.valid(joint.parent) || exportsFlag(joint.parent);
    if (!TmRegistry.valid(joint.child)) return false;
    const bool child = exportsFlag(joint.child);
    return parent && child;
}

bool jointExports(ecs::entity entity) {
    const ecs::entity child = TmRegistry.get<TmJointComponent>(entity).child;
    if (child == ecs::null) return true;
    return TmRegistry.valid(child) && shouldExport(child);
}

}  // namespace

bool shouldExport(ecs::entity entity) {
    if (!writerHost() || !writerHost()->hasProperty(entity, "export") || !exportsFlag(entity))
        return false;
    if (entity == TmArchetype::kSolver) return isNamedBy<TmSceneComponent>(entity, entity);
    if (entity == TmArchetype::kMarker) return isPartOfAnyScene(entity) && markerExports(entity);
    if (TmRegistry.any_of<TmPinJointComponent, TmFixedJointComponent, TmDistanceJointComponent>(
            entity))
        return isPartOfAnyScene(entity) && constraintExports(entity);
    if (TmRegistry.all_of<TmJointComponent>(entity))
        return isPartOfAnyScene(entity) && jointExports(entity);
    if (TmRegistry.all_of<TmGroupUIComponent>(entity))
        return isPartOfAnyScene(entity) && isNamedBy<TmGroupComponent>(entity);
    return true;
}

bool isPartOfAnyScene(ecs::entity entity) {
    const ecs::entity scene = TmRegistry.get<TmSceneComponent>(entity).entity;
    return TmRegistry.valid(scene) && exportsFlag(scene);
}

bool isAlive(ecs::entity entity) {
    const auto* removed = std::as_const(TmRegistry).try_get<TmRemovedComponent>(entity);
    if (removed && removed->value) return false;
    if (TmRegistry.all_of<TmSolverComponent>(entity)) return true;
    const auto* scene = std::as_const(TmRegistry).try_get<TmSceneComponent>(entity);
    return !scene || TmRegistry.valid(scene->entity);
}

std::vector<ecs::entity> exportList() {
    std::vector<ecs::entity> kept;
    const ecs::storage<TmNameComponent>* names = TmRegistry.find_storage<TmNameComponent>();
    for (std::size_t pos = names ? names->size() : 0; pos; --pos) {
        const ecs::entity entity = names->at(pos - 1);
        if (shouldExport(entity) && isAlive(entity)) kept.push_back(entity);
    }
    std::reverse(kept.begin(), kept.end());
    return kept;
}

}  // namespace Tumbra::Serialise
