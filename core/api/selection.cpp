#include "core/api/selection.h"

#include <utility>

#include "scene/selection/selection_set.h"

using Tumbra::ecs::entity;
namespace Scene = Tumbra::Scene;

std::vector<entity> TmSceneGetSelection(TmArchetype archetype) {
    return Scene::getSelection(archetype);
}

TmSelectionState TmSceneGetSelectionState(entity e) {
    return Scene::getSelectionState(e);
}

TmStatus TmSceneSetSelection(std::vector<entity> entities) {
    return Scene::setSelection(std::move(entities));
}

TmStatus TmSelect(entity e, bool add) {
    return Scene::select(e, add);
}

TmStatus TmDeselect(entity e) {
    return Scene::deselect(e);
}

TmStatus TmDeselectAll() {
    return Scene::deselectAll();
}
