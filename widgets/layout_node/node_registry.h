#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

namespace Yoga {

class Node;

/// What all layout nodes share: the names they can be found by and the
/// layout generation their cached geometry is stamped with. Process-wide
/// because a name is found across every tree and a layout pass of any tree
/// makes every node's cached geometry stale. Host thread only, unguarded.
class NodeRegistry {
public:
    /// The one registry; made before the first node, destroyed at exit.
    static NodeRegistry& instance();

    NodeRegistry(const NodeRegistry&) = delete;
    NodeRegistry& operator=(const NodeRegistry&) = delete;

    /// The node registered under name, or null.
    Node* find(const std::string& name) const;
    /// Makes name map to node, taking the entry over from another node.
    void assign(const std::string& name, Node* node);
    /// Drops the entry under name, whichever node it maps to.
    void erase(const std::string& name);
    /// Drops the entry under name only while it maps to node.
    void eraseIfMapsTo(const std::string& name, const Node* node);

    /// Told of each node's destruction before the node lets go of anything;
    /// null for none. The script bindings let go of their objects for it.
    using DestroyListener = void (*)(Node* node);
    void setDestroyListener(DestroyListener listener) { destroyListener_ = listener; }
    void nodeDestroyed(Node* node) const {
        if (destroyListener_) destroyListener_(node);
    }

    /// Number of layout passes so far; 0 before the first.
    std::uint64_t layoutGeneration() const { return layoutGeneration_; }
    void advanceLayoutGeneration() { ++layoutGeneration_; }

private:
    NodeRegistry();

    std::unordered_map<std::string, Node*> nameToNode_;
    std::uint64_t layoutGeneration_ = 0;
    DestroyListener destroyListener_ = nullptr;
};

}  // namespace Yoga
