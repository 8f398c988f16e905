#include "core/api/hierarchy.h"

#include "core/context/initialised.h"
#include "scene/hierarchy/parenting.h"
#include "scene/hierarchy/symmetry.h"

using Tumbra::ecs::entity;
namespace Scene = Tumbra::Scene;

TmStatus TmSceneSetParent(entity child, entity parent) {
    return Scene::setParent(child, parent);
}

entity TmSceneGetParent(entity e) {
    return Scene::getParent(e);
}

std::vector<entity> TmSceneGetChildren(entity e) {
    return Scene::getChildren(e);
}

std::vector<entity> TmSceneGetRoots(entity scene) {
    Tumbra::Context::requireInitialised(__func__);
    return Scene::roots(scene);
}

entity TmSceneGetRoot(entity e) {
    return Scene::root(e);
}

bool TmSceneIsRoot(entity e) {
    return Scene::getParent(e) == Tumbra::ecs::null;
}

std::vector<entity> TmSceneFindBranch(entity e, bool include) {
    return Scene::findBranch(e, include);
}

std::vector<entity> TmSceneFindHierarchy(entity e) {
    return Scene::findHierarchy(e);
}

std::vector<entity> TmSceneFindParenthood(entity e) {
    return Scene::findParenthood(e);
}

entity TmSceneFindSymmetrical(entity e, TmSymmetryAxis axis) {
    return Scene::findSymmetrical(e, axis);
}

entity TmSceneGetGroup(entity e) {
    return Scene::getGroup(e);
}

entity TmSceneGetCharacter(entity e) {
    return Scene::getCharacter(e);
}
