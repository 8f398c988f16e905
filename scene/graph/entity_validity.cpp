#include "scene/graph/entity_validity.h"

#include "core/context/registry.h"

namespace Tumbra::Graph {

namespace {

bool isAlive(ecs::entity entity) {
    return TmRegistry.valid(entity);
}

/// Process-wide: one test serves every graph, as the scene installs it (tests too).
EntityTest gTest = &isAlive;

}  // namespace

void setEntityValidity(EntityTest test) {
    gTest = test ? test : &isAlive;
}

bool isValidEntity(ecs::entity entity) {
    return gTest(entity);
}

}  // namespace Tumbra::Graph
