#pragma once

#include <string>

#include "core/ecs/entity.h"
#include "core/shared/enums.h"

// Names, paths and persistent ids of the scene model's entities.
namespace Tumbra::Scene {

/// `name` when the name cache does not hold it, else the name followed by
/// the first free number from the name's suffix counter on (hip, hip0,
/// hip1, ...). Changes only that counter.
std::string makeUniqueName(const std::string& name);
/// Renames the entity to a unique form of `name` (its own current name
/// counts as taken); kSuccess. The entity must have a TmNameComponent.
TmStatus setName(ecs::entity entity, const std::string& name);
/// The name; "<invalid N>" for an entity that is not alive, "<noname N>"
/// for one without TmNameComponent (N its 32-bit value).
std::string getName(ecs::entity entity);
/// The stored "|"-path, or "/" and the name when none is stored. The entity
/// must have a TmNameComponent.
std::string getPath(ecs::entity entity);
/// The stored shortest path, possibly empty. The entity must have a
/// TmNameComponent.
std::string getShortestPath(ecs::entity entity);
/// What a name query (getName, getPath, getShortestPath) gives for an entity
/// with a TmNameComponent; "<Missing TmNameComponent>" for any other.
std::string nameQuery(ecs::entity entity, std::string (*query)(ecs::entity));
/// The live entity of that name sharing a bit with `archetype`, else null.
ecs::entity findByName(const std::string& name, TmArchetype archetype);
/// The entity's 32-bit value as unsigned decimal text.
std::string getPersistentId(ecs::entity entity);
/// The entity whose 32-bit value leads the text (after white space and an
/// optional sign); 0 for a text without digits, the null entity for a
/// number beyond 32 bits.
ecs::entity persistentIdToEntity(std::string text);

}  // namespace Tumbra::Scene
