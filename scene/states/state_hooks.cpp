#include "scene/states/state_hooks.h"

#include "scene/graph/entity_validity.h"
#include "scene/properties/property_queries.h"
#include "scene/states/dirty.h"
#include "scene/states/entity_state.h"

namespace Tumbra::Scene {

namespace {

bool isDirtyEntity(ecs::entity entity) {
    return isDirty(entity, TmDirty::kAny);
}

}  // namespace

void installStateHooks() {
    Graph::setEntityValidity(&valid);
    Properties::hooks().isDirtyEntity = &isDirtyEntity;
}

}  // namespace Tumbra::Scene
