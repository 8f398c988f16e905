#include "scene/properties/property_queries.h"

#include <spdlog/spdlog.h>

#include "core/context/library_context.h"
#include "core/context/registry.h"
#include "core/events/events.h"
#include "core/events/property_events.h"
#include "core/logging/loggers.h"
#include "core/logging/output_streams.h"
#include "scene/graph/dependency_graph.h"
#include "scene/properties/property_block.h"
#include "scene/properties/read_context.h"

namespace Tumbra::Properties {

namespace detail {

ReadContext gRead;

void takeReadContext() {
    gRead = {&TmGlobals->get<TmContext>(), &TmGlobals->get<TmDependencyGraph>()};
}

}  // namespace detail

namespace {

TmProperty* find(ecs::entity entity, const std::string& name) {
    const TmPropertyBlock* block = TmRegistry.try_get<TmPropertyBlock>(entity);
    return block ? block->findProperty(name) : nullptr;
}

bool hasFlag(ecs::entity entity, const std::string& name, std::uint16_t flag) {
    const TmProperty* property = find(entity, name);
    return property && property->hasFlag(flag);
}

bool test(bool (*hook)(ecs::entity), ecs::entity entity) {
    return hook && hook(entity);
}

bool isDirtyEntity(ecs::entity entity) {
    const auto hook = hooks().isDirtyEntity;
    return !hook || hook(entity);
}

[[gnu::cold, gnu::noinline]] TmStatus readWithEvaluationOff() {
    Logging::acquire(TmLoggingName::kProperties).trace("Evaluation was kOff");
    return TmStatus::kIgnored;
}

/// preRead past the test for a clean node: kIgnored with evaluation off,
/// kClean for a clean entity, else what the evaluator answers.
[[gnu::noinline]] TmStatus preReadDirty(ecs::entity entity, const TmProperty* property) {
    if (readContext().context->evaluatorHint == TmEvaluatorHint::kOff)
        return readWithEvaluationOff();
    if (!isDirtyEntity(entity)) return TmStatus::kClean;
    const auto evaluate = hooks().evaluate;
    return property && evaluate ? evaluate(property->node) : TmStatus::kIgnored;
}

}  // namespace

Hooks& hooks() {
    // Process-wide: installed once by start-up, from the layers above.
    static Hooks installed;
    return installed;
}

TmStatus init() {
    (void)Logging::acquire(TmLoggingName::kProperties);
    return TmStatus::kSuccess;
}

bool hasProperty(ecs::entity entity, const std::string& name) {
    return find(entity, name) != nullptr;
}

bool isAnimatable(ecs::entity entity, const std::string& name) {
    return hasFlag(entity, name, TmPropertyFlags::kAnimatable);
}

bool isPromoted(ecs::entity entity, const std::string& name) {
    return hasFlag(entity, name, TmPropertyFlags::kPromoted);
}

bool isDirty(ecs::entity entity, const std::string& name) {
    const TmProperty* property = find(entity, name);
    return property && dependencyGraph().isDirty(property->node);
}

std::vector<Graph::NodeId> getOutgoing(ecs::entity entity, const std::string& name) {
    const TmProperty* property = find(entity, name);
    return property ? dependencyGraph().getValidOutgoing(property->node)
                    : std::vector<Graph::NodeId>();
}

std::vector<Graph::NodeId> getIncoming(ecs::entity entity, const std::string& name) {
    const TmProperty* property = find(entity, name);
    return property ? dependencyGraph().getValidIncoming(property->node)
                    : std::vector<Graph::NodeId>();
}

TmNodePayload getPayload(Graph::NodeId node) {
    const _NodePayload* payload = dependencyGraph().find_payload(node);
    if (!payload) return {};
    return {payload->entity, payload->property ? payload->property->getName() : std::string()};
}

std::vector<std::pair<Graph::NodeId, Graph::NodeId>> getEdges() {
    const TmDependencyGraph& graph = dependencyGraph();
    std::vector<std::pair<Graph::NodeId, Graph::NodeId>> result;
    for (const auto& [from, to] : graph.edges()) {
        const _NodePayload& source = graph.get_vertex(from);
        const _NodePayload& target = graph.get_vertex(to);
        if (source.entity == target.entity) continue;
        const std::string sourceName = source.property ? source.property->getName() : std::string();
        const std::string targetName = target.property ? target.property->getName() : std::string();
        const auto number = [](ecs::entity e) { return ecs::to_integral(e); };
        if (test(hooks().isDefault, source.entity) || test(hooks().isDefault, target.entity)) {
            spdlog::trace("Ignoring {}.{} due to being default", number(source.entity), sourceName);
            continue;
        }
        const bool sourceInternal = test(hooks().isInternal, source.entity);
        if (sourceInternal || test(hooks().isInternal, target.entity)) {
            spdlog::trace("Ignoring {}.{} -> {}.{} due to {} being internal", number(source.entity),
                          sourceName, number(target.entity), targetName,
                          number(sourceInternal ? source.entity : target.entity));
            continue;
        }
        result.emplace_back(from, to);
    }
    return result;
}

short toEnum(ecs::entity entity, const std::string& name, const std::string& key) {
    const TmProperty* property = find(entity, name);
    if (!property) {
        getLoggingErrorStream() << "No property with name '" << name << "'" << std::endl;
        return 0;
    }
    if (property->getType() != TmPropertyType::kEnum) return 0;
    const auto& names = static_cast<const TmEnumProperty*>(property)->names();
    const auto value = names.find(key);
    if (value != names.end()) return value->second;
    getLoggingErrorStream() << "No field with key '" << name << "." << key << "'" << std::endl;
    return 0;
}

TmStatus preRead(ecs::entity entity, const std::string& name) {
    return preRead(entity, find(entity, name));
}

TmStatus preRead(ecs::entity entity, const TmProperty* property, Graph::Slot nodeSlot) {
    // The evaluator answers kClean for a clean node whatever its entity, so
    // that cheaper test goes first: a clean read touches the graph's flags only.
    if (hooks().evaluate && readsClean(property, nodeSlot)) return TmStatus::kClean;
    return preReadDirty(entity, property);
}

void postWrite(ecs::entity entity, TmProperty* property, const std::string& name) {
    TmEmit<TmPropertyChangedEvent>(entity, name);
    dependencyGraph().setDirty(property->node);
}

}  // namespace Tumbra::Properties
