#pragma once

#include "core/shared/enums.h"
#include "scene/graph/digraph.h"

class TmDependencyGraph;
class TmProperty;

// Pull evaluation of the dependency graph: a read of a dirty property has the
// dirty properties upstream of it computed, each by its entity's archetype
// object, in dependency order; every computed value is copied along the
// connections that leave its entity, and every visited node ends clean.
// Host thread only; holds no state between calls.
namespace Tumbra::Evaluation {

/// Takes the "Evaluation" logger and installs `evaluate` as the property
/// block's read hook; kSuccess. Start-up calls it once, after the properties.
TmStatus init();

/// Brings a node up to date: computes the dirty nodes upstream of it in
/// order, the node last, and cleans each whatever its compute answered (a
/// failure is logged). kSuccess when a compute ran, kClean otherwise.
/// A compute that reads properties evaluates again inside; this call goes on
/// with the order it found at its start.
TmStatus evaluate(Graph::NodeId node);

/// Copies the value of a freshly computed property to the properties of other
/// entities that its node feeds. A destination of another kind of value is
/// left as it is, with a warning.
void _writeToOutgoing(const TmDependencyGraph& graph, const TmProperty& source, Graph::NodeId node);

}  // namespace Tumbra::Evaluation
