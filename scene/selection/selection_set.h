#pragma once

#include <vector>

#include "core/ecs/entity.h"
#include "core/shared/enums.h"
#include "scene/selection/selection_state.h"

// The selection kept in the TmSelection singleton: the selected entities in
// order, the lead, and the ancestors of the selected entities. A change is
// stored and announced (state cache, Selection counter, TmSelectionChangedEvent)
// only when it differs from the stored selection.
namespace Tumbra::Scene {

/// Makes the entity the lead; without `add` it alone is selected, with it the
/// entity joins the selection (keeping an earlier position). kFailure, with
/// nothing changed, for an entity that is not alive or is soft-removed.
TmStatus select(ecs::entity entity, bool add);
/// Takes the entity out of the selection (and out of the lead); the
/// ancestors stay listed. kSuccess for any value.
TmStatus deselect(ecs::entity entity);
/// Empties the selection; kFailure when nothing was selected.
TmStatus deselectAll();
/// Selects the list without repeats, the last entity the lead; an empty list
/// also clears the pressed and previous entities. kSuccess.
TmStatus setSelection(std::vector<ecs::entity> entities);
/// The selected, not soft-removed entities sharing a bit with `archetype`,
/// in selection order.
std::vector<ecs::entity> getSelection(TmArchetype archetype = TmArchetype::kAny);
/// The state as of the last announced change; kUnselected for an entity
/// that takes no part.
TmSelectionState getSelectionState(ecs::entity entity);
/// Takes an entity about to be destroyed out of every part of the selection
/// (lead, pressed, previous, selected, ancestors), announcing the change.
void forget(ecs::entity entity);

}  // namespace Tumbra::Scene

/// Compares getSelectionState(entity) with the state; the other argument
/// order and != follow from it.
inline bool operator==(TmSelectionState state, Tumbra::ecs::entity entity) {
    return Tumbra::Scene::getSelectionState(entity) == state;
}
