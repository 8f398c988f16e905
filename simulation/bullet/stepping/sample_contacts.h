#pragma once

#include "core/buffers/sample_types.h"
#include "core/ecs/entity.h"

namespace Tumbra::Physics {

/// The sample's contact list of the entity: a copy of the entity's own, or
/// an empty list when it has none. An empty list that stays empty leaves
/// the map shared with the sample it was copied from.
void recordContacts(TmSimulationSample& sample, ecs::entity entity);

}  // namespace Tumbra::Physics
