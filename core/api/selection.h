#pragma once

#include <vector>

#include "core/ecs/entity.h"
#include "core/export.h"
#include "core/shared/enums.h"
#include "scene/selection/selection_state.h"

// The exported selection functions; each forwards to the Tumbra::Scene
// function named at it with the same arguments and returns its result. A
// change of the selection reaches the script layer's handlers: an exception
// of theirs reaches the caller.

/// Tumbra::Scene::getSelection.
TM_API std::vector<Tumbra::ecs::entity> TmSceneGetSelection(TmArchetype archetype);
/// Tumbra::Scene::getSelectionState.
TM_API TmSelectionState TmSceneGetSelectionState(Tumbra::ecs::entity entity);
/// Tumbra::Scene::setSelection with a copy of the list.
TM_API TmStatus TmSceneSetSelection(std::vector<Tumbra::ecs::entity> entities);
/// Tumbra::Scene::select.
TM_API TmStatus TmSelect(Tumbra::ecs::entity entity, bool add);
/// Tumbra::Scene::deselect.
TM_API TmStatus TmDeselect(Tumbra::ecs::entity entity);
/// Tumbra::Scene::deselectAll.
TM_API TmStatus TmDeselectAll();
