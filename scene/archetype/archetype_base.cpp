#include "scene/archetype/archetype_base.h"

#include <stdexcept>

#include "core/context/name_component.h"
#include "core/context/registry.h"
#include "core/logging/loggers.h"
#include "core/shared/archetype_component.h"
#include "scene/archetype/base_components.h"
#include "scene/properties/parse.h"

namespace Tumbra {

namespace {

/// Builds the block; a failure leaves no entity behind.
void buildProperties(const char* definition, ecs::entity entity) {
    if (Properties::parse(definition, entity) == TmStatus::kSuccess) return;
    TmRegistry.destroy(entity);
    Logging::log(TmLoggingLevel::kWarning, TmLoggingName::kDefault)
        << "Failed to install " << definition << std::endl;
    throw std::runtime_error(std::string("Failed to install ") + definition);
}

}  // namespace

ecs::entity TmArchetypeBase::create(const std::string& name) const {
    const ecs::entity entity = TmRegistry.create();
    TmRegistry.emplace<TmArchetypeComponent>(entity, getArchetype());
    TmRegistry.emplace<TmNameComponent>(entity, name);
    TmRegistry.emplace<TmEnabledComponent>(entity, true);
    TmRegistry.emplace<TmUIEnabledComponent>(entity, true);
    TmRegistry.emplace<TmRemovedComponent>(entity, false);
    TmRegistry.emplace<TmImportId>(entity, -1);
    TmRegistry.emplace<TmEvaluationComponent>(entity);
    buildProperties(getDefinition(), entity);
    return entity;
}

std::uint32_t TmArchetypeBase::getIcon() const {
    return iconCell(18, 1);
}

void TmArchetypeBase::onPropertyChanged(TmPropertyChangedEvent) const {}

void TmArchetypeBase::onPropertyConnected(TmPropertyConnectedEvent) const {}

void TmArchetypeBase::onPropertyDisconnected(TmPropertyDisconnectedEvent) const {}

TmStatus TmArchetypeBase::compute(ecs::entity, TmProperty*, Host::Interface*) const {
    return TmStatus::kIgnored;
}

TmStatus TmArchetypeBase::preDestructor(ecs::entity) const {
    return TmStatus::kIgnored;
}

}  // namespace Tumbra
