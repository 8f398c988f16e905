#include "scene/selection/selection_set.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "core/components/drawable_changed_component.h"
#include "core/components/drawable_component.h"
#include "core/context/registry.h"
#include "core/context/selection_state.h"
#include "core/context/ui_invalidation.h"
#include "core/events/events.h"
#include "core/events/scene_events.h"
#include "core/shared/archetype_component.h"
#include "scene/archetype/base_components.h"
#include "scene/hierarchy/parenting.h"
#include "scene/states/entity_state.h"

namespace Tumbra::Scene {

namespace {

using Entities = std::vector<ecs::entity>;

/// The state of every entity in the selection as of the last notification;
/// process-wide, like the one selection it mirrors.
std::unordered_map<ecs::entity, TmSelectionState>& stateCache() {
    static std::unordered_map<ecs::entity, TmSelectionState> cache;
    return cache;
}

/// The first occurrence of each entity, in order.
Entities removeDuplicates(const Entities& entities) {
    Entities unique;
    std::unordered_set<ecs::entity> seen;
    for (const ecs::entity entity : entities)
        if (seen.insert(entity).second) unique.push_back(entity);
    return unique;
}

bool operator==(const TmSelection& a, const TmSelection& b) {
    return a.lead == b.lead && a.pressed == b.pressed && a.previous == b.previous &&
           a.selected == b.selected && a.activeChildren == b.activeChildren;
}

/// Every drawable is rebuilt, selected only when its entity is.
void flagDrawables(const Entities& selected) {
    std::vector<ecs::entity> drawables;
    TmRegistry.view<TmDrawableComponent, TmDrawableChangedComponent>().each(
        [&](ecs::entity entity, TmDrawableComponent&, TmDrawableChangedComponent&) {
            drawables.push_back(entity);
        });
    for (const ecs::entity entity : drawables) {
        TmRegistry.get<TmDrawableComponent>(entity).flag = false;
        TmRegistry.replace<TmDrawableChangedComponent>(entity, true);
    }
    for (const ecs::entity entity : selected)
        if (TmDrawableComponent* drawable = TmRegistry.try_get<TmDrawableComponent>(entity))
            drawable->flag = true;
}

/// Rebuilds the state cache, raises the Selection counter, flags the
/// drawables and announces.
void onSelectionChanged(const TmSelection& selection) {
    auto& cache = stateCache();
    cache.clear();
    for (const ecs::entity entity : selection.activeChildren)
        cache[entity] = TmSelectionState::kActiveChild;
    for (const ecs::entity entity : selection.selected) cache[entity] = TmSelectionState::kActive;
    if (TmRegistry.valid(selection.lead)) cache[selection.lead] = TmSelectionState::kLead;
    ++TmGlobals->get<TmUiInvalidation>()[TmUiChange::Selection];
    flagDrawables(selection.selected);
    TmEmit<TmSelectionChangedEvent>();
}

/// Stores and announces the selection when it differs from the stored one.
void store(const TmSelection& selection) {
    TmSelection& stored = TmGlobals->get<TmSelection>();
    if (stored == selection) return;
    stored = selection;
    onSelectionChanged(stored);
}

void erase(Entities& entities, ecs::entity entity) {
    const auto found = std::find(entities.begin(), entities.end(), entity);
    if (found != entities.end()) entities.erase(found);
}

}  // namespace

TmStatus select(ecs::entity entity, bool add) {
    if (!valid(entity)) return TmStatus::kFailure;
    TmSelection selection = TmGlobals->get<TmSelection>();
    selection.previous = selection.lead;
    if (!add) selection.selected.clear();
    selection.lead = entity;
    selection.selected.push_back(entity);
    selection.selected = removeDuplicates(selection.selected);
    selection.activeChildren = _findParenthood(selection.selected);
    store(selection);
    return TmStatus::kSuccess;
}

TmStatus deselect(ecs::entity entity) {
    TmSelection selection = TmGlobals->get<TmSelection>();
    if (selection.lead == entity) selection.lead = ecs::null;
    erase(selection.selected, entity);
    store(selection);
    return TmStatus::kSuccess;
}

TmStatus deselectAll() {
    TmSelection selection = TmGlobals->get<TmSelection>();
    if (selection.selected.empty()) return TmStatus::kFailure;
    selection.lead = ecs::null;
    selection.selected.clear();
    selection.activeChildren.clear();
    TmGlobals->get<TmSelection>() = selection;
    onSelectionChanged(selection);
    return TmStatus::kSuccess;
}

TmStatus setSelection(std::vector<ecs::entity> entities) {
    TmSelection selection = TmGlobals->get<TmSelection>();
    entities = removeDuplicates(entities);
    if (entities.empty()) {
        selection = TmSelection{};
    } else {
        selection.lead = entities.back();
        selection.activeChildren = _findParenthood(entities);
        selection.selected = std::move(entities);
    }
    store(selection);
    return TmStatus::kSuccess;
}

std::vector<ecs::entity> getSelection(TmArchetype archetype) {
    Entities result;
    for (const ecs::entity entity : TmGlobals->get<TmSelection>().selected) {
        const TmRemovedComponent* removed = TmRegistry.try_get<TmRemovedComponent>(entity);
        if (entity == archetype && !(removed && removed->value)) result.push_back(entity);
    }
    return result;
}

TmSelectionState getSelectionState(ecs::entity entity) {
    const auto& cache = stateCache();
    const auto found = cache.find(entity);
    return found == cache.end() ? TmSelectionState::kUnselected : found->second;
}

void forget(ecs::entity entity) {
    TmSelection selection = TmGlobals->get<TmSelection>();
    for (ecs::entity* field : {&selection.lead, &selection.pressed, &selection.previous})
        if (*field == entity) *field = ecs::null;
    erase(selection.selected, entity);
    selection.activeChildren.erase(
        std::remove(selection.activeChildren.begin(), selection.activeChildren.end(), entity),
        selection.activeChildren.end());
    store(selection);
}

}  // namespace Tumbra::Scene
