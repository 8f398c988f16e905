#include "core/api/scene_states.h"

#include "core/context/initialised.h"
#include "scene/states/clear.h"
#include "scene/states/destruction.h"
#include "scene/states/dirty.h"
#include "scene/states/duplicate.h"
#include "scene/states/entity_state.h"
#include "scene/states/removal.h"
#include "scene/states/tags.h"

using Tumbra::ecs::entity;
namespace Scene = Tumbra::Scene;

TmStatus TmSceneGetEvaluationStatus(entity e) {
    return Scene::getEvaluationStatus(e);
}

TmStatus TmSceneRemove(entity e) {
    Tumbra::Context::requireInitialised(__func__);
    return Scene::remove(e);
}

TmStatus TmSceneUnremove(entity e) {
    return Scene::unremove(e);
}

bool TmSceneValid(entity e) {
    return Scene::valid(e);
}

bool TmSceneRemoved(entity e) {
    return Scene::isRemoved(e);
}

bool TmSceneInvalid(entity e) {
    return !Scene::valid(e);
}

bool TmSceneIsTransient(entity e) {
    return Scene::isTransient(e);
}

TmStatus TmSceneSetTransient(entity e, bool value) {
    return Scene::setTransient(e, value);
}

bool TmSceneIsInitialised(entity e) {
    return Scene::isInitialised(e);
}

TmStatus TmSceneSetInitialised(entity e) {
    return Scene::setInitialised(e);
}

TmStatus TmSceneSetEnabled(entity e, bool value) {
    return Scene::setEnabled(e, value);
}

bool TmSceneIsEnabled(entity e) {
    return Scene::isEnabled(e);
}

bool TmSceneEnabled(entity e) {
    return Scene::isEnabled(e);
}

bool TmSceneIsDisabled(entity e) {
    return !Scene::isEnabled(e);
}

bool TmSceneDisabled(entity e) {
    return !Scene::isEnabled(e);
}

TmStatus TmSceneDestroy(entity e) {
    return Scene::destroy(e);
}

TmStatus TmSceneClear() {
    Tumbra::Context::requireInitialised(__func__);
    return Scene::clear();
}

entity TmSceneDuplicate(entity e) {
    return Scene::duplicate(e);
}
