#pragma once

#include <vector>

#include "core/context/symmetry_settings.h"
#include "core/ecs/entity.h"
#include "core/export.h"
#include "core/shared/enums.h"

// The exported hierarchy functions of the scene family. Each forwards to the
// Tumbra::Scene function of its name without "TmScene" (first letter
// lower-case), with the same arguments, and returns its result; the
// exceptions are told at each.

TM_API TmStatus TmSceneSetParent(Tumbra::ecs::entity child, Tumbra::ecs::entity parent);
TM_API Tumbra::ecs::entity TmSceneGetParent(Tumbra::ecs::entity entity);
TM_API std::vector<Tumbra::ecs::entity> TmSceneGetChildren(Tumbra::ecs::entity entity);
/// Tumbra::Scene::roots.
TM_API std::vector<Tumbra::ecs::entity> TmSceneGetRoots(Tumbra::ecs::entity scene);
/// Tumbra::Scene::root.
TM_API Tumbra::ecs::entity TmSceneGetRoot(Tumbra::ecs::entity entity);
/// True when Tumbra::Scene::getParent gives the null entity.
TM_API bool TmSceneIsRoot(Tumbra::ecs::entity entity);
TM_API std::vector<Tumbra::ecs::entity> TmSceneFindBranch(Tumbra::ecs::entity entity, bool include);
TM_API std::vector<Tumbra::ecs::entity> TmSceneFindHierarchy(Tumbra::ecs::entity entity);
TM_API std::vector<Tumbra::ecs::entity> TmSceneFindParenthood(Tumbra::ecs::entity entity);
TM_API Tumbra::ecs::entity TmSceneFindSymmetrical(Tumbra::ecs::entity entity, TmSymmetryAxis axis);
TM_API Tumbra::ecs::entity TmSceneGetGroup(Tumbra::ecs::entity entity);
TM_API Tumbra::ecs::entity TmSceneGetCharacter(Tumbra::ecs::entity entity);
