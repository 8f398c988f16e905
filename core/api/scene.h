#pragma once

#include <string>
#include <vector>

#include "core/ecs/entity.h"
#include "core/export.h"
#include "core/shared/enums.h"
#include "scene/entities/defaults.h"

class TmProperty;

// The exported entity, name, default, connection and membership functions of
// the scene family. Each forwards to the Tumbra::Scene function of its name
// without "TmScene" (first letter lower-case), with the same arguments, and
// returns its result; the exceptions are told at each.

TM_API Tumbra::ecs::entity TmSceneCreate(TmArchetype archetype, const std::string& name,
                                         Tumbra::ecs::entity parent);
TM_API TmStatus TmSceneSetName(Tumbra::ecs::entity entity, const std::string& name);
/// Tumbra::Scene::getName; "<Missing TmNameComponent>" for an entity without one.
TM_API std::string TmSceneGetName(Tumbra::ecs::entity entity);
/// Tumbra::Scene::getPath; "<Missing TmNameComponent>" for an entity without one.
TM_API std::string TmSceneGetPath(Tumbra::ecs::entity entity);
/// Tumbra::Scene::getShortestPath; "<Missing TmNameComponent>" for an entity without one.
TM_API std::string TmSceneGetShortestPath(Tumbra::ecs::entity entity);
TM_API Tumbra::ecs::entity TmSceneFindByName(const std::string& name, TmArchetype archetype);

TM_API Tumbra::ecs::entity TmSceneGetDefault(TmDefault slot);
TM_API bool TmSceneIsDefault(Tumbra::ecs::entity entity);
TM_API bool TmSceneIsInternal(Tumbra::ecs::entity entity);
TM_API TmStatus TmSceneSetInternal(Tumbra::ecs::entity entity, bool value);
/// Tumbra::Scene::getCurrentScene.
TM_API Tumbra::ecs::entity TmGetCurrentScene();
/// Tumbra::Scene::setCurrentScene.
TM_API TmStatus TmSetCurrentScene(Tumbra::ecs::entity entity);
TM_API std::vector<Tumbra::ecs::entity> TmSceneGetScenes(Tumbra::ecs::entity entity);

TM_API TmStatus TmSceneConnect(Tumbra::ecs::entity source, const std::string& sourceProperty,
                               Tumbra::ecs::entity destination,
                               const std::string& destinationProperty);
TM_API TmStatus TmSceneDisconnect(Tumbra::ecs::entity source, const std::string& sourceProperty,
                                  Tumbra::ecs::entity destination,
                                  const std::string& destinationProperty);
TM_API std::vector<TmProperty*> TmSceneGetIncoming(Tumbra::ecs::entity entity,
                                                   const std::string& property);
TM_API std::vector<TmProperty*> TmSceneGetOutgoing(Tumbra::ecs::entity entity,
                                                   const std::string& property);

TM_API TmStatus TmSceneAssign(Tumbra::ecs::entity member, Tumbra::ecs::entity container);
TM_API TmStatus TmSceneUnassign(Tumbra::ecs::entity member, Tumbra::ecs::entity container);
TM_API std::vector<Tumbra::ecs::entity> TmSceneFindMembers(Tumbra::ecs::entity container,
                                                           TmArchetype archetype, bool enabledOnly);
TM_API std::vector<Tumbra::ecs::entity> TmSceneFindMemberOf(Tumbra::ecs::entity member,
                                                            TmArchetype archetype);
TM_API bool TmSceneIsMemberOf(Tumbra::ecs::entity member, Tumbra::ecs::entity container);
TM_API std::vector<Tumbra::ecs::entity> TmSceneLs(TmArchetype archetype, bool defaults);

// Archetype queries.

/// Tumbra::Archetypes::archetype.
TM_API TmArchetype TmGetArchetype(Tumbra::ecs::entity entity);
/// Tumbra::Archetypes::name.
TM_API std::string TmGetArchetypeName(Tumbra::ecs::entity entity);
/// Tumbra::Archetypes::isarchetype.
TM_API bool TmIsArchetype(Tumbra::ecs::entity entity, TmArchetype archetype);
