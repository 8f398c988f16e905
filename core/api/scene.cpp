#include "core/api/scene.h"

#include "core/context/initialised.h"
#include "core/shared/archetype_component.h"
#include "scene/connections/connections.h"
#include "scene/connections/membership.h"
#include "scene/entities/create.h"
#include "scene/entities/current_scene.h"
#include "scene/entities/entity_flags.h"
#include "scene/entities/names.h"

using Tumbra::ecs::entity;
namespace Scene = Tumbra::Scene;

entity TmSceneCreate(TmArchetype archetype, const std::string& name, entity parent) {
    return Scene::create(archetype, name, parent);
}

TmStatus TmSceneSetName(entity e, const std::string& name) {
    return Scene::setName(e, name);
}

std::string TmSceneGetName(entity e) {
    return Scene::nameQuery(e, &Scene::getName);
}

std::string TmSceneGetPath(entity e) {
    return Scene::nameQuery(e, &Scene::getPath);
}

std::string TmSceneGetShortestPath(entity e) {
    return Scene::nameQuery(e, &Scene::getShortestPath);
}

entity TmSceneFindByName(const std::string& name, TmArchetype archetype) {
    return Scene::findByName(name, archetype);
}

entity TmSceneGetDefault(TmDefault slot) {
    return Scene::getDefault(slot);
}

bool TmSceneIsDefault(entity e) {
    return Scene::isDefault(e);
}

bool TmSceneIsInternal(entity e) {
    return Scene::isInternal(e);
}

TmStatus TmSceneSetInternal(entity e, bool value) {
    return Scene::setInternal(e, value);
}

entity TmGetCurrentScene() {
    Tumbra::Context::requireInitialised(__func__);
    return Scene::getCurrentScene();
}

TmStatus TmSetCurrentScene(entity e) {
    Tumbra::Context::requireInitialised(__func__);
    return Scene::setCurrentScene(e);
}

std::vector<entity> TmSceneGetScenes(entity e) {
    return Scene::getScenes(e);
}

TmStatus TmSceneConnect(entity source, const std::string& sourceProperty, entity destination,
                        const std::string& destinationProperty) {
    return Scene::connect(source, sourceProperty, destination, destinationProperty);
}

TmStatus TmSceneDisconnect(entity source, const std::string& sourceProperty, entity destination,
                           const std::string& destinationProperty) {
    return Scene::disconnect(source, sourceProperty, destination, destinationProperty);
}

std::vector<TmProperty*> TmSceneGetIncoming(entity e, const std::string& property) {
    return Scene::getIncoming(e, property);
}

std::vector<TmProperty*> TmSceneGetOutgoing(entity e, const std::string& property) {
    return Scene::getOutgoing(e, property);
}

TmStatus TmSceneAssign(entity member, entity container) {
    return Scene::assign(member, container);
}

TmStatus TmSceneUnassign(entity member, entity container) {
    return Scene::unassign(member, container);
}

std::vector<entity> TmSceneFindMembers(entity container, TmArchetype archetype, bool enabledOnly) {
    return Scene::findMembers(container, archetype, enabledOnly);
}

std::vector<entity> TmSceneFindMemberOf(entity member, TmArchetype archetype) {
    return Scene::findMemberOf(member, archetype);
}

bool TmSceneIsMemberOf(entity member, entity container) {
    return Scene::isMemberOf(member, container);
}

std::vector<entity> TmSceneLs(TmArchetype archetype, bool defaults) {
    return Scene::ls(archetype, defaults);
}

TmArchetype TmGetArchetype(entity e) {
    return Tumbra::Archetypes::archetype(e);
}

std::string TmGetArchetypeName(entity e) {
    return std::string(Tumbra::Archetypes::name(e));
}

bool TmIsArchetype(entity e, TmArchetype archetype) {
    return Tumbra::Archetypes::isarchetype(e, archetype);
}
