#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/ecs/entity.h"
#include "core/shared/enums.h"
#include "scene/graph/digraph.h"

class TmProperty;

/// A dependency-graph node as the exports name it: its entity and the name of
/// its property.
struct TmNodePayload {
    Tumbra::ecs::entity entity = Tumbra::ecs::null;
    std::string propertyName;
};

// Questions about one entity's properties and about the dependency graph's
// property edges, and the read and write hooks of TmPropertyBlock.
namespace Tumbra::Properties {

/// Makes sure the "Properties" logger exists; kSuccess. Start-up calls it once.
TmStatus init();

/// False when the entity has no property block, else whether it has the name.
bool hasProperty(ecs::entity entity, const std::string& name);
/// The property's animatable flag; false when there is no such property.
bool isAnimatable(ecs::entity entity, const std::string& name);
/// The property's promoted flag; false when there is no such property.
bool isPromoted(ecs::entity entity, const std::string& name);
/// Whether the property's node is dirty; false when there is no such property.
bool isDirty(ecs::entity entity, const std::string& name);
/// The node ids of the valid outgoing (incoming) neighbours of the
/// property's node; empty when there is no such property.
std::vector<Graph::NodeId> getOutgoing(ecs::entity entity, const std::string& name);
std::vector<Graph::NodeId> getIncoming(ecs::entity entity, const std::string& name);
/// The entity and property name of a node; the null entity and an empty name
/// for an id that is no node (or a node without property).
TmNodePayload getPayload(Graph::NodeId node);
/// The property connections between entities, in the graph's edge order,
/// leaving out edges inside one entity and edges touching a default or an
/// internal entity.
std::vector<std::pair<Graph::NodeId, Graph::NodeId>> getEdges();
/// The value that the enum property gives to a label; 0 (with a line on the
/// warning stream for a missing property or label) otherwise.
short toEnum(ecs::entity entity, const std::string& name, const std::string& key);

/// Brings a property up to date before a read: kIgnored when evaluation is
/// off or the property is missing, kClean when the entity has no dirty bit,
/// otherwise what the evaluator answers for its node. Never throws for a
/// missing property.
TmStatus preRead(ecs::entity entity, const std::string& name);
/// The same for a property of the entity looked up already (null: missing),
/// with the slot where the graph is thought to keep its node (a slot that
/// holds another node is looked up again).
TmStatus preRead(ecs::entity entity, const TmProperty* property,
                 Graph::Slot nodeSlot = Graph::kNoSlot);
/// After a write: emits TmPropertyChangedEvent, whose handlers run first,
/// then marks the property's node and everything downstream dirty.
void postWrite(ecs::entity entity, TmProperty* property, const std::string& name);

/// What the property block asks of the scene model and of the evaluator.
/// Their owners install their functions; a hook left null means: no
/// evaluator (reads return stored values), every entity may be dirty, an
/// entity is named by its number, and no entity is default or internal.
struct Hooks {
    /// Tumbra::Evaluation::evaluate: computes the dirty nodes upstream of a
    /// node in order and cleans them.
    TmStatus (*evaluate)(Graph::NodeId node) = nullptr;
    /// Tumbra::Scene::isDirty with every dirty bit.
    bool (*isDirtyEntity)(ecs::entity entity) = nullptr;
    /// Tumbra::Scene::getName.
    std::string (*getName)(ecs::entity entity) = nullptr;
    /// Tumbra::Scene::isDefault.
    bool (*isDefault)(ecs::entity entity) = nullptr;
    /// Tumbra::Scene::isInternal.
    bool (*isInternal)(ecs::entity entity) = nullptr;
};

/// The installed hooks, for reading and for installing.
Hooks& hooks();

}  // namespace Tumbra::Properties
