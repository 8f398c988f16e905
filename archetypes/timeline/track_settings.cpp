#include "archetypes/timeline/track_settings.h"

#include "core/components/color_component.h"
#include "core/components/track_component.h"
#include "core/context/registry.h"
#include "core/host/host_interface.h"

namespace Tumbra::Timeline {

void refreshTrack(ecs::entity track, Host::Interface& host) {
    TmTrackComponent& settings = TmRegistry.get<TmTrackComponent>(track);
    settings.index = host.getInteger(track, "index");
    settings.muted = host.getBoolean(track, "mute");
    settings.soloed = host.getBoolean(track, "solo");
    settings.monitor = host.getBoolean(track, "record");
    settings.loopMode = static_cast<TmTrackComponent::LoopMode>(host.getEnum(track, "loopMode"));
    TmRegistry.get<TmColorComponent>(track).value = host.getColor(track, "color");
}

}  // namespace Tumbra::Timeline
