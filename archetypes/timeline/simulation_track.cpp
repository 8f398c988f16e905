#include "archetypes/timeline/simulation_track.h"

#include "archetypes/common/host_reads.h"
#include "archetypes/common/start_state.h"
#include "archetypes/timeline/track_settings.h"
#include "scene/connections/membership.h"

namespace Tumbra {

TmStatus TmSimulationTrack::compute(ecs::entity entity, TmProperty* property,
                                    Host::Interface* host) const {
    return StartState::compute(property, [&] {
        Reads::pullMembers(*host, entity);
        Timeline::refreshTrack(entity, *host);
        TmTrackEvents& events = TmRegistry.replace<TmTrackEvents>(entity);
        for (const ecs::entity clip :
             Scene::findMembers(entity, TmArchetype::kSimulationClip, false))
            for (const TmClipEvent& event : TmRegistry.get<TmClipEvents>(clip))
                events.push_back({event, entity});
        return true;
    });
}

}  // namespace Tumbra
