#include "archetypes/timeline/animation_track.h"

#include "archetypes/common/host_reads.h"
#include "archetypes/common/start_state.h"
#include "archetypes/timeline/track_settings.h"
#include "scene/archetype/common.h"

namespace Tumbra {

TmStatus TmAnimationTrack::compute(ecs::entity entity, TmProperty* property,
                                   Host::Interface* host) const {
    return StartState::compute(property, [&] {
        Reads::pullMembers(*host, entity);
        if (!Common::isEnabledInUi(entity)) return false;
        Timeline::refreshTrack(entity, *host);
        return true;
    });
}

}  // namespace Tumbra
