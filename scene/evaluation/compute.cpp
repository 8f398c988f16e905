#include "scene/evaluation/compute.h"

#include "core/context/registry.h"
#include "core/events/events.h"
#include "core/events/graph_events.h"
#include "core/shared/archetype_component.h"
#include "scene/evaluation/log_text.h"
#include "scene/properties/property_block.h"

namespace Tumbra::Scene {

namespace {

ArchetypeCompute gArchetypeCompute = nullptr;

TmArchetype archetypeOf(ecs::entity entity) {
    const auto* component = TmRegistry.try_get<TmArchetypeComponent>(entity);
    return component ? component->value : TmArchetype::kNone;
}

}  // namespace

void setArchetypeCompute(ArchetypeCompute archetypeCompute) {
    gArchetypeCompute = archetypeCompute;
}

TmStatus compute(ecs::entity entity, TmProperty* property) {
    spdlog::logger& log = Evaluation::logger(TmLoggingName::kScene);
    const bool tracing = log.should_log(spdlog::level::trace);
    const std::string call = tracing ? Evaluation::entityText(entity) + "." + property->getName() : std::string();
    if (tracing) log.trace("--> compute({})", call);

    std::optional<TmStatus> status;
    if (gArchetypeCompute) status = gArchetypeCompute(archetypeOf(entity), entity, property, Host::getInterface());
    if (!status) {
        if (tracing) log.trace("Computing unsupported entity: {}", Evaluation::entityText(entity));
        status = TmStatus::kFailure;
    }

    if (tracing) log.trace("<-- compute({})", call);
    TmEmit<TmComputeEvent>(entity, property, *status);
    return *status;
}

TmStatus compute(ecs::entity entity, const std::string& name) {
    const auto* block = TmRegistry.try_get<TmPropertyBlock>(entity);
    TmProperty* property = block ? block->findProperty(name) : nullptr;
    return property ? compute(entity, property) : TmStatus::kFailure;
}

}  // namespace Tumbra::Scene
