#include "scene/properties/property.h"

#include "core/context/registry.h"
#include "core/logging/enum_printers.h"
#include "scene/graph/dependency_graph.h"

TmProperty::TmProperty(std::string name, TmPropertyType type)
    : name(std::move(name)), typeName(Tumbra::toString(type)) {}

void TmProperty::setFlag(std::uint16_t flag, bool on) {
    flags = static_cast<std::uint16_t>(on ? flags | flag : flags & ~flag);
}

namespace {

std::vector<TmProperty*> propertiesOf(const std::vector<Tumbra::Graph::NodeId>& nodes) {
    const TmDependencyGraph& graph = TmGlobals->get<TmDependencyGraph>();
    std::vector<TmProperty*> result;
    result.reserve(nodes.size());
    for (const Tumbra::Graph::NodeId node : nodes)
        result.push_back(graph.get_vertex(node).property);
    return result;
}

}  // namespace

std::vector<TmProperty*> TmProperty::getOutgoing() const {
    return propertiesOf(TmGlobals->get<TmDependencyGraph>().validOutgoing(node));
}

std::vector<TmProperty*> TmProperty::getIncoming() const {
    return propertiesOf(TmGlobals->get<TmDependencyGraph>().validIncoming(node));
}
