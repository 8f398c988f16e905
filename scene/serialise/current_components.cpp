#include "scene/serialise/current_components.h"

#include <vector>

#include "core/components/export_message_component.h"
#include "core/components/track_component.h"
#include "core/context/registry.h"
#include "core/host/host_interface.h"
#include "core/shared/archetype_component.h"
#include "scene/serialise/export_rules.h"

namespace Tumbra::Serialise {

namespace {

/// The entities of a component's storage, copied: an evaluation may make or
/// destroy entities.
template <typename T>
void collect(std::vector<ecs::entity>& entities) {
    if (const ecs::storage<T>* stored = TmRegistry.find_storage<T>())
        for (std::size_t pos = 0; pos != stored->size(); ++pos) entities.push_back(stored->at(pos));
}

}  // namespace

void updateWrittenComponents() {
    if (!writerHostInstalled()) return;
    Host::Interface* host = writerHost();
    std::vector<ecs::entity> entities;
    collect<TmExportMessageComponent>(entities);
    collect<TmTrackComponent>(entities);
    for (const ecs::entity entity : entities)
        if (TmRegistry.valid(entity) && entity != TmArchetype::kSolver &&
            host->hasProperty(entity, "startState"))
            (void)host->getInteger(entity, "startState");
}

}  // namespace Tumbra::Serialise
