#include "simulation/bullet/stepping/sample_contacts.h"

#include <vector>

#include "core/components/contact_point_info.h"
#include "core/context/registry.h"

namespace Tumbra::Physics {

void recordContacts(TmSimulationSample& sample, ecs::entity entity) {
    const auto* contacts = TmRegistry.try_get<std::vector<TmContactPointInfo>>(entity);
    assignChanged(sample.contacts, entity, contacts ? *contacts : std::vector<TmContactPointInfo>{},
                  [](const auto& kept, const auto& now) { return kept.empty() && now.empty(); });
}

}  // namespace Tumbra::Physics
