#pragma once

#include "core/context/library_context.h"
#include "core/debug/assert.h"
#include "scene/graph/dependency_graph.h"
#include "scene/properties/property.h"

namespace Tumbra::Properties {

/// The singletons every read consults. They live from start-up to exit and
/// are never replaced, so their addresses are taken once: a clean read then
/// costs no lookup by type.
struct ReadContext {
    const TmContext* context = nullptr;
    TmDependencyGraph* graph = nullptr;
};

namespace detail {
extern ReadContext gRead;  ///< taken at the first use; process-wide like the singletons
void takeReadContext();
}  // namespace detail

inline const ReadContext& readContext() {
    if (!detail::gRead.graph) [[unlikely]]
        detail::takeReadContext();
    TM_DEBUG_ASSERT(detail::gRead.context == &TmGlobals->get<TmContext>() &&
                        detail::gRead.graph == &TmGlobals->get<TmDependencyGraph>(),
                    "the context singletons are never replaced");
    return detail::gRead;
}

/// The dependency graph, as readContext holds it.
inline TmDependencyGraph& dependencyGraph() {
    return *readContext().graph;
}

/// True when a read of the property has nothing to evaluate and nothing to
/// log: evaluation is on and the property's node is clean (its node kept in
/// nodeSlot, or looked up). The read may skip preRead then.
inline bool readsClean(const TmProperty* property, Graph::Slot nodeSlot) {
    const ReadContext& read = readContext();
    return read.context->evaluatorHint != TmEvaluatorHint::kOff && property &&
           !read.graph->isDirty(property->node, nodeSlot);
}

}  // namespace Tumbra::Properties
