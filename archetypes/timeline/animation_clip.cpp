#include "archetypes/timeline/animation_clip.h"

#include "archetypes/common/host_reads.h"
#include "archetypes/common/start_state.h"
#include "core/host/host_interface.h"
#include "scene/archetype/common.h"

namespace Tumbra {

TmStatus TmAnimationClip::compute(ecs::entity entity, TmProperty* property,
                                  Host::Interface* host) const {
    return StartState::compute(property, [&] {
        Reads::pullMembers(*host, entity);
        if (!Common::isEnabledInUi(entity)) return false;
        TmRegistry.get<TmColorComponent>(entity).value = host->getColor(entity, "color");
        return true;
    });
}

}  // namespace Tumbra
