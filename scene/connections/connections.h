#pragma once

#include <string>
#include <vector>

#include "core/ecs/entity.h"
#include "core/shared/enums.h"

class TmProperty;

// Connections between properties of entities: edges of the dependency graph
// along which evaluation copies values.
namespace Tumbra::Scene {

/// Connects S.a to D.b. kFailure, changing nothing, when a block or property
/// is missing or the two properties differ in type; a destination that is
/// not an array first loses its inputs from properties named `a`. kIgnored
/// for a connection that exists or a property connected to itself; kFailure
/// when the edge would close a cycle. A membership connection
/// ("startState" into "inputStart") also updates the member caches.
/// Emits TmPropertyConnectedEvent (D, b) on kSuccess.
TmStatus connect(ecs::entity source, const std::string& sourceProperty, ecs::entity destination,
                 const std::string& destinationProperty);
/// Removes the connection S.a to D.b: kFailure for a missing block or
/// property, kIgnored when it does not exist (the member caches of a
/// membership connection are cleared either way). Emits
/// TmPropertyDisconnectedEvent (D, b) on kSuccess.
TmStatus disconnect(ecs::entity source, const std::string& sourceProperty, ecs::entity destination,
                    const std::string& destinationProperty);

/// The entity of the first valid input of the property, or null (also for a
/// missing block or property).
ecs::entity getInputConnection(ecs::entity entity, const std::string& property);
/// The properties of the valid inputs (outputs) of the property, in the order
/// they were connected; empty for a missing block or property.
std::vector<TmProperty*> getIncoming(ecs::entity entity, const std::string& property);
std::vector<TmProperty*> getOutgoing(ecs::entity entity, const std::string& property);

}  // namespace Tumbra::Scene
