#include "scene/archetype/event_routing.h"

#include <utility>

#include "core/events/events.h"
#include "scene/archetype/archetype_registry.h"

namespace Tumbra::Event {

namespace {

/// Hands a copy of the event to the hook of the entity's archetype object;
/// nothing when the archetype has none.
template <typename E, void (TmArchetypeBase::*kHook)(E) const>
void route(E& event) {
    E copy = event;
    if (const TmArchetypeBase* object = Archetypes::objectOf(copy.entity))
        (object->*kHook)(std::move(copy));
}

}  // namespace

TmStatus init() {
    TmOn<TmPropertyChangedEvent>()
        .connect<&route<TmPropertyChangedEvent, &TmArchetypeBase::onPropertyChanged>>();
    TmOn<TmPropertyConnectedEvent>()
        .connect<&route<TmPropertyConnectedEvent, &TmArchetypeBase::onPropertyConnected>>();
    TmOn<TmPropertyDisconnectedEvent>()
        .connect<&route<TmPropertyDisconnectedEvent, &TmArchetypeBase::onPropertyDisconnected>>();
    return TmStatus::kSuccess;
}

}  // namespace Tumbra::Event
