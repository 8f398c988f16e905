#include "scene/hierarchy/parenting.h"

#include <cstdint>

#include "core/components/parent_component.h"
#include "core/context/registry.h"
#include "core/host/host_interface.h"
#include "core/shared/archetype_component.h"
#include "scene/connections/member_caches.h"
#include "scene/connections/membership.h"
#include "scene/entities/entity_printer.h"
#include "scene/entities/scene_logger.h"
#include "scene/graph/scene_graph.h"
#include "scene/states/entity_state.h"

namespace Tumbra::Scene {

namespace {

using NodeId = TmSceneGraph::NodeId;

TmSceneGraph& graph() {
    return TmGlobals->get<TmSceneGraph>();
}

/// The entity's scene-graph node; 0 when it is not alive or has none.
NodeId nodeOf(ecs::entity entity) {
    if (!TmRegistry.valid(entity)) return 0;
    const std::uint64_t* node = TmRegistry.try_get<std::uint64_t>(entity);
    return node ? *node : 0;
}

ecs::entity entityOf(NodeId node) {
    return graph().get_vertex(node).entity;
}

/// The entities of the node's valid children, in the order they were parented.
std::vector<ecs::entity> validChildren(NodeId node) {
    std::vector<ecs::entity> children;
    for (const NodeId child : graph().validOutgoing(node)) children.push_back(entityOf(child));
    return children;
}

/// Appends the valid descendants of `top`, depth first in pre-order, leaving
/// out `skip` and its branch.
void appendBranch(ecs::entity top, std::vector<ecs::entity>& out, ecs::entity skip = ecs::null) {
    std::vector<ecs::entity> stack;
    const auto pushChildren = [&](ecs::entity parent) {
        const std::vector<ecs::entity> children = validChildren(nodeOf(parent));
        stack.insert(stack.end(), children.rbegin(), children.rend());
    };
    pushChildren(top);
    while (!stack.empty()) {
        const ecs::entity next = stack.back();
        stack.pop_back();
        if (next == skip) continue;
        out.push_back(next);
        pushChildren(next);
    }
}

bool isOwnAncestor(NodeId child, NodeId parent) {
    return parent == child || graph().reaches(child, parent);
}

template <typename Cache>
ecs::entity cachedContainer(ecs::entity entity) {
    const Cache* cache = TmRegistry.valid(entity) ? TmRegistry.try_get<Cache>(entity) : nullptr;
    return cache ? cache->entity : ecs::null;
}

}  // namespace

TmStatus setParent(ecs::entity child, ecs::entity parent) {
    const NodeId childNode = TmRegistry.get<std::uint64_t>(child);
    const NodeId parentNode = parent == ecs::null ? 0 : nodeOf(parent);
    if (parent != ecs::null && parentNode == 0) {
        logger().warn("Refused {} as parent of {}: it has no node", parent, child);
        return TmStatus::kInvalid;
    }
    if (parentNode != 0 && isOwnAncestor(childNode, parentNode)) {
        logger().warn("Refused {} as parent of {}: it would make {} its own ancestor", parent,
                      child, child);
        return TmStatus::kInvalid;
    }
    if (const TmStatus status = graph().setParent(childNode, parentNode);
        status != TmStatus::kSuccess)
        return status;
    if (parent == ecs::null)
        logger().trace("- {} has new parent: NULL", child);
    else
        logger().trace("- {} has new parent: {}", child, parent);
    TmRegistry.emplace_or_replace<TmParentComponent>(child, parent);
    return TmStatus::kSuccess;
}

ecs::entity getParent(ecs::entity entity) {
    if (!valid(entity)) return ecs::null;
    const NodeId parentNode = graph().getParent(nodeOf(entity));
    if (parentNode == 0 || !graph().has_vertex(parentNode)) return ecs::null;
    const ecs::entity parent = entityOf(parentNode);
    if (!valid(parent) || !Host::getInterface()->getBoolean(parent, "enabled")) return ecs::null;
    return parent;
}

std::vector<ecs::entity> getChildren(ecs::entity entity) {
    if (!TmRegistry.valid(entity)) {
        logger().warn("Attempted to get children of a TmNull");
        return {};
    }
    const NodeId node = nodeOf(entity);
    if (node == 0) {
        logger().warn("{} had no node", entity);
        return {};
    }
    return validChildren(node);
}

std::size_t getChildCount(ecs::entity entity) {
    const NodeId node = nodeOf(entity);
    return node == 0 ? 0 : graph().getOutgoing(node).size();
}

std::vector<ecs::entity> roots(ecs::entity scene) {
    std::vector<ecs::entity> result;
    for (const NodeId node : graph().getRoots()) {
        const ecs::entity entity = entityOf(node);
        if (isMemberOf(entity, scene) && valid(entity)) result.push_back(entity);
    }
    return result;
}

ecs::entity root(ecs::entity entity) {
    const NodeId node = nodeOf(entity);
    return node == 0 ? ecs::null : entityOf(graph().getRoot(node));
}

std::vector<ecs::entity> findBranch(ecs::entity entity, bool include) {
    const NodeId node = nodeOf(entity);
    if (node == 0) return {};
    std::vector<ecs::entity> branch;
    if (include) branch.push_back(entity);
    appendBranch(entity, branch);
    return branch;
}

std::vector<ecs::entity> findHierarchy(ecs::entity entity) {
    return findBranch(root(entity), true);
}

std::vector<ecs::entity> findParenthood(ecs::entity entity) {
    if (!TmRegistry.valid(entity)) return {};
    const TmArchetype archetype = TmRegistry.get<TmArchetypeComponent>(entity).value;
    ecs::entity top = entity;
    for (ecs::entity parent = getParent(entity); parent != ecs::null; parent = getParent(parent))
        if (any(TmRegistry.get<TmArchetypeComponent>(parent).value & archetype)) top = parent;
    if (top == entity) return {};
    std::vector<ecs::entity> result{top};
    appendBranch(top, result, entity);
    return result;
}

std::vector<ecs::entity> _findParenthood(const std::vector<ecs::entity>& entities) {
    std::vector<ecs::entity> result;
    for (const ecs::entity entity : entities)
        for (ecs::entity parent = getParent(entity);
             parent != ecs::null && parent != entity && TmRegistry.valid(parent);
             parent = getParent(parent))
            result.push_back(parent);
    return result;
}

ecs::entity getGroup(ecs::entity entity) {
    return cachedContainer<TmGroupComponent>(entity);
}

ecs::entity getCharacter(ecs::entity entity) {
    return cachedContainer<TmCharacterComponent>(entity);
}

}  // namespace Tumbra::Scene
