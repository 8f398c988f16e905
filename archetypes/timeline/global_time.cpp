#include "archetypes/timeline/global_time.h"

#include "core/context/application_state.h"
#include "scene/properties/property_values.h"

namespace Tumbra {

TmStatus TmGlobalTime::compute(ecs::entity, TmProperty* property, Host::Interface*) const {
    if (property->getName() == "currentTime")
        static_cast<TmTimeProperty*>(property)->setValue(
            TmGlobals->get<TmApplicationStateComponent>().currentTime);
    return TmStatus::kSuccess;
}

}  // namespace Tumbra
