#pragma once

#include <cstddef>
#include <vector>

#include "core/ecs/entity.h"
#include "core/shared/enums.h"

// The parent and child hierarchy of the scene model's entities, held in the
// scene graph: an edge from each parent's node to each child's node. Host
// thread only.
namespace Tumbra::Scene {

/// Makes `parent` the child's parent (null: the child becomes a root) and
/// writes it into the child's TmParentComponent; kSuccess. A parent that is
/// the child itself or lies in the child's branch would make the child its
/// own ancestor, and so would a parent that is not alive or has no node:
/// kInvalid, with a warning, and nothing changes. The child must have a
/// scene-graph node.
TmStatus setParent(ecs::entity child, ecs::entity parent);
/// The parent, or null: also when the entity or its parent is not alive or
/// soft-removed, and when the host answers false for the parent's "enabled".
ecs::entity getParent(ecs::entity entity);
/// The valid children in the order they were parented; empty, with a
/// warning, for an entity that is not alive or has no node.
std::vector<ecs::entity> getChildren(ecs::entity entity);
/// Every child edge, soft-removed children included; 0 for an entity that is
/// not alive or has no node.
std::size_t getChildCount(ecs::entity entity);
/// The live roots of the hierarchy that are members of the scene, in node order.
std::vector<ecs::entity> roots(ecs::entity scene);
/// The top reached through valid parents (the entity itself when it has
/// none); null for an entity that is not alive or has no node.
ecs::entity root(ecs::entity entity);
/// The descendants through valid children, depth first in pre-order,
/// preceded by the entity itself with `include`.
std::vector<ecs::entity> findBranch(ecs::entity entity, bool include);
/// findBranch of the root of the entity, the root included.
std::vector<ecs::entity> findHierarchy(ecs::entity entity);
/// The highest ancestor sharing an archetype bit with the entity, followed by
/// its branch without the entity's own branch; empty when no ancestor shares one.
std::vector<ecs::entity> findParenthood(ecs::entity entity);
/// The ancestors of each entity of the list, nearest first, concatenated
/// without removing repeats.
std::vector<ecs::entity> _findParenthood(const std::vector<ecs::entity>& entities);
/// The group (character) the entity is a member of, or null.
ecs::entity getGroup(ecs::entity entity);
ecs::entity getCharacter(ecs::entity entity);

}  // namespace Tumbra::Scene
