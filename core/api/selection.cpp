#include "core/api/selection.h"

#include <utility>

#include "core/api/guarded.h"
#include "scene/selection/selection_set.h"

using Tumbra::Api::guarded;
using Tumbra::ecs::entity;
namespace Scene = Tumbra::Scene;

std::vector<entity> TmSceneGetSelection(TmArchetype archetype) {
    return Scene::getSelection(archetype);
}

TmSelectionState TmSceneGetSelectionState(entity e) {
    return Scene::getSelectionState(e);
}

TmStatus TmSceneSetSelection(std::vector<entity> entities) {
    return guarded("TmSceneSetSelection", TmStatus::kFailure,
                   [&] { return Scene::setSelection(std::move(entities)); });
}

TmStatus TmSelect(entity e, bool add) {
    return guarded("TmSelect", TmStatus::kFailure, [&] { return Scene::select(e, add); });
}

TmStatus TmDeselect(entity e) {
    return guarded("TmDeselect", TmStatus::kFailure, [&] { return Scene::deselect(e); });
}

TmStatus TmDeselectAll() {
    return guarded("TmDeselectAll", TmStatus::kFailure, Scene::deselectAll);
}
