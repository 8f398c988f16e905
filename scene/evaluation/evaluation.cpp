#include "scene/evaluation/evaluation.h"

#include <memory>
#include <vector>

#include "core/context/registry.h"
#include "scene/evaluation/compute.h"
#include "scene/evaluation/log_text.h"
#include "scene/evaluation/value_copy.h"
#include "scene/graph/dependency_graph.h"
#include "scene/graph/entity_validity.h"
#include "scene/properties/property.h"
#include "scene/properties/property_queries.h"

namespace Tumbra::Evaluation {

namespace {

spdlog::logger& evaluationLog() {
    return logger(TmLoggingName::kEvaluation);
}

/// A property that nothing computes: read-only and fed by no edge at all.
bool isConstant(const TmDependencyGraph& graph, Graph::NodeId node, const _NodePayload& payload) {
    return !payload.property->hasFlag(TmPropertyFlags::kWritable) && graph.in_degree(node) == 0;
}

/// Whether the property's value goes on along its connections: a computed
/// one, and a writable one its archetype does not compute, which holds the
/// value last written or copied into it (an input that feeds another entity).
bool carriesValue(TmStatus status, const TmProperty& property) {
    return status == TmStatus::kSuccess ||
           (status == TmStatus::kIgnored && property.hasFlag(TmPropertyFlags::kWritable));
}

/// Logs what a compute answered other than kSuccess and kIgnored.
void reportStatus(TmStatus status, ecs::entity entity) {
    if (status == TmStatus::kFailure)
        evaluationLog().warn("{} failed to compute", entityText(entity));
    else
        evaluationLog().warn("Unsupported status returned from {}::compute()", entityText(entity));
}

/// The order of an evaluation, one list per depth of nested evaluations
/// (a compute may read, and so evaluate, again), kept between pulls so that
/// a pull allocates nothing.
class OrderList {
public:
    OrderList() {
        if (gLists.size() == gDepth)
            gLists.push_back(std::make_unique<std::vector<Graph::NodeId>>());
        list_ = gLists[gDepth++].get();
    }
    ~OrderList() { --gDepth; }
    OrderList(const OrderList&) = delete;
    OrderList& operator=(const OrderList&) = delete;

    std::vector<Graph::NodeId>& operator*() { return *list_; }

private:
    // Process-wide scratch: every pull of the process shares the lists, which
    // hold nothing between pulls.
    static inline std::vector<std::unique_ptr<std::vector<Graph::NodeId>>> gLists;
    static inline std::size_t gDepth = 0;
    std::vector<Graph::NodeId>* list_;
};

/// "entity.property" for messages.
std::string propertyText(ecs::entity entity, const TmProperty& property) {
    return entityText(entity) + "." + property.getName();
}

}  // namespace

TmStatus init() {
    evaluationLog();
    Properties::hooks().evaluate = &evaluate;
    return TmStatus::kSuccess;
}

TmStatus evaluate(Graph::NodeId target) {
    TmDependencyGraph& graph = TmGlobals->get<TmDependencyGraph>();
    if (graph.dirtyCount() == 0 || !graph.isDirty(target)) return TmStatus::kClean;
    OrderList list;
    std::vector<Graph::NodeId>& order = *list;
    graph.computeEvaluationOrder(target, order);
    if (order.empty()) return TmStatus::kClean;
    evaluationLog().trace("{} dirty nodes caused for {} to be evaluated", graph.dirtyCount(),
                          order.size());

    bool computed = false;
    for (const Graph::NodeId node : order) {
        // A compute earlier in the order may have removed the node.
        const _NodePayload* found = graph.find_payload(node);
        if (!found || isConstant(graph, node, *found) || !Graph::isValidEntity(found->entity)) {
            graph.setClean(node);
            continue;
        }
        const _NodePayload payload = *found;
        const TmStatus status = Scene::compute(payload.entity, payload.property);
        computed = true;
        graph.setClean(node);
        if (carriesValue(status, *payload.property))
            _writeToOutgoing(graph, *payload.property, node);
        else if (status != TmStatus::kIgnored)
            reportStatus(status, payload.entity);
    }
    return computed ? TmStatus::kSuccess : TmStatus::kClean;
}

void _writeToOutgoing(const TmDependencyGraph& graph, const TmProperty& source,
                      Graph::NodeId node) {
    const ecs::entity entity = graph.get_vertex(node).entity;
    spdlog::logger& log = evaluationLog();
    const bool tracing = log.should_log(spdlog::level::trace);
    if (tracing) log.trace("Writing to {} outgoing dependencies", graph.validOutgoing(node).size());

    graph.forEachValidOutgoing(node, [&](Graph::NodeId, const _NodePayload& destination) {
        // Edges inside one entity order its computations and carry no value.
        if (destination.entity == entity) return;
        TmProperty& target = *destination.property;
        if (tracing)
            log.trace("{} ({}) -> {} ({})", propertyText(entity, source), source.typeName,
                      propertyText(destination.entity, target), target.typeName);
        if (kindOf(source.getType()) == ValueKind::kNone)
            log.warn("Ignoring {}, no type defined", propertyText(entity, source));
        else if (!copyValue(source, target))
            log.warn("Ignoring {} -> {}, a {} value cannot be written to a {} property",
                     propertyText(entity, source), propertyText(destination.entity, target),
                     source.typeName, target.typeName);
    });
}

}  // namespace Tumbra::Evaluation
