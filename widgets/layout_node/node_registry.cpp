#include "widgets/layout_node/node_registry.h"

namespace Yoga {

NodeRegistry::NodeRegistry() {
    nameToNode_.max_load_factor(1.0f);
}

NodeRegistry& NodeRegistry::instance() {
    static NodeRegistry registry;
    return registry;
}

Node* NodeRegistry::find(const std::string& name) const {
    const auto it = nameToNode_.find(name);
    return it == nameToNode_.end() ? nullptr : it->second;
}

void NodeRegistry::assign(const std::string& name, Node* node) {
    nameToNode_[name] = node;
}

void NodeRegistry::erase(const std::string& name) {
    nameToNode_.erase(name);
}

void NodeRegistry::eraseIfMapsTo(const std::string& name, const Node* node) {
    const auto it = nameToNode_.find(name);
    if (it != nameToNode_.end() && it->second == node) nameToNode_.erase(it);
}

}  // namespace Yoga
