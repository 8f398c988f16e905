#pragma once

#include "scene/dot/scene_graph_dot.h"
#include "scene/graph/directed_graph.h"

/// One node per entity, an edge from every parent to each of its children; an
/// entity has at most one parent. A context singleton.
class TmSceneGraph final : public TmDirectedGraph {
public:
    TmGraphType type() const override { return TmGraphType::kSceneGraph; }
    TmStatus toDot(const std::filesystem::path& path) const override {
        return Tumbra::Dot::writeSceneGraph(*this, path);
    }

    /// Detaches the child from every parent, then connects the parent to it
    /// when the parent is a node; 0 (or any id that is no node) leaves the
    /// child a root with kSuccess. A parent below the child is refused with
    /// kFailure before anything changes; std::invalid_argument when the parent
    /// is a node and the child is not.
    TmStatus setParent(NodeId child, NodeId parent);
    /// The first valid parent, or 0.
    NodeId getParent(NodeId id) const;
    /// The topmost node above this one through valid parents (the node itself
    /// when it has none).
    NodeId getRoot(NodeId id) const;
    TmStatus addChild(NodeId parent, NodeId child) { return connect(parent, child, 1); }
};
