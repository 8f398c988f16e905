#include "archetypes/instrument/instrument.h"

#include <string>

#include "archetypes/common/host_reads.h"
#include "archetypes/common/start_state.h"
#include "core/host/host_interface.h"
#include "scene/connections/membership.h"

namespace Tumbra {

TmStatus TmInstrument::compute(ecs::entity entity, TmProperty* property,
                               Host::Interface* host) const {
    return StartState::compute(property, [&] {
        Reads::pullMembers(*host, entity);
        const std::string typeName = host->getString(entity, "typeName");
        TmInstrumentEvents& gathered = TmRegistry.replace<TmInstrumentEvents>(entity);
        for (const ecs::entity track :
             Scene::findMembers(entity, TmArchetype::kSimulationTrack, false))
            for (const TmTrackEvent& event : TmRegistry.get<TmTrackEvents>(track)) {
                TmInstrumentEvent gatheredEvent{event, ecs::null, 0, 0.0, entity, typeName};
                if (event.type == TmNoteEventType::kValueChange)
                    gathered.valueChanges.push_back(std::move(gatheredEvent));
                else
                    gathered.events.push_back(std::move(gatheredEvent));
            }
        return true;
    });
}

}  // namespace Tumbra
