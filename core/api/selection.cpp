#include "core/api/selection.h"

#include <utility>

#include "core/context/initialised.h"
#include "scene/selection/selection_set.h"

using Tumbra::ecs::entity;
namespace Scene = Tumbra::Scene;

std::vector<entity> TmSceneGetSelection(TmArchetype archetype) {
    Tumbra::Context::requireInitialised(__func__);
    return Scene::getSelection(archetype);
}

TmSelectionState TmSceneGetSelectionState(entity e) {
    return Scene::getSelectionState(e);
}

TmStatus TmSceneSetSelection(std::vector<entity> entities) {
    Tumbra::Context::requireInitialised(__func__);
    return Scene::setSelection(std::move(entities));
}

TmStatus TmSelect(entity e, bool add) {
    return Scene::select(e, add);
}

TmStatus TmDeselect(entity e) {
    Tumbra::Context::requireInitialised(__func__);
    return Scene::deselect(e);
}

TmStatus TmDeselectAll() {
    Tumbra::Context::requireInitialised(__func__);
    return Scene::deselectAll();
}
