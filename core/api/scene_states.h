#pragma once

#include "core/ecs/entity.h"
#include "core/export.h"
#include "core/shared/enums.h"

// The exported state, removal, destruction and duplication functions of the
// scene family. Each forwards to the Tumbra::Scene function of its name
// without "TmScene" (first letter lower-case), with the same arguments, and
// returns its result; the exceptions are told at each.

TM_API TmStatus TmSceneGetEvaluationStatus(Tumbra::ecs::entity entity);
TM_API TmStatus TmSceneRemove(Tumbra::ecs::entity entity);
TM_API TmStatus TmSceneUnremove(Tumbra::ecs::entity entity);
TM_API bool TmSceneValid(Tumbra::ecs::entity entity);
/// Tumbra::Scene::isRemoved.
TM_API bool TmSceneRemoved(Tumbra::ecs::entity entity);
/// The negation of Tumbra::Scene::valid.
TM_API bool TmSceneInvalid(Tumbra::ecs::entity entity);
TM_API bool TmSceneIsTransient(Tumbra::ecs::entity entity);
TM_API TmStatus TmSceneSetTransient(Tumbra::ecs::entity entity, bool value);
TM_API bool TmSceneIsInitialised(Tumbra::ecs::entity entity);
TM_API TmStatus TmSceneSetInitialised(Tumbra::ecs::entity entity);
TM_API TmStatus TmSceneSetEnabled(Tumbra::ecs::entity entity, bool value);
TM_API bool TmSceneIsEnabled(Tumbra::ecs::entity entity);
/// Tumbra::Scene::isEnabled.
TM_API bool TmSceneEnabled(Tumbra::ecs::entity entity);
/// The negation of Tumbra::Scene::isEnabled.
TM_API bool TmSceneIsDisabled(Tumbra::ecs::entity entity);
/// The negation of Tumbra::Scene::isEnabled.
TM_API bool TmSceneDisabled(Tumbra::ecs::entity entity);
TM_API TmStatus TmSceneDestroy(Tumbra::ecs::entity entity);
TM_API TmStatus TmSceneClear();
TM_API Tumbra::ecs::entity TmSceneDuplicate(Tumbra::ecs::entity entity);
