#include "scene/graph/scene_graph.h"

#include <spdlog/spdlog.h>

TmStatus TmSceneGraph::setParent(NodeId child, NodeId parent) {
    const bool attach = has_vertex(parent);
    if (attach && parent != child && reaches(child, parent)) {
        spdlog::warn("Refused parent {} of {}: it lies below the child", parent, child);
        return TmStatus::kFailure;
    }
    for (const NodeId from : getIncoming(child))
        (void)disconnect(from, child);  // the edge exists: just listed
    return attach ? connect(parent, child, 1) : TmStatus::kSuccess;
}

TmDirectedGraph::NodeId TmSceneGraph::getParent(NodeId id) const {
    const std::vector<NodeId>& parents = validIncoming(id);
    return parents.empty() ? 0 : parents.front();
}

TmDirectedGraph::NodeId TmSceneGraph::getRoot(NodeId id) const {
    for (NodeId parent = getParent(id); parent != 0; parent = getParent(id)) id = parent;
    return id;
}
