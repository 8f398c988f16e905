#include "core/host/interface.h"

#include "scene/hierarchy/hierarchy.h"

namespace Tumbra::Host {

TmStatus Interface::setParent(ecs::entity child, ecs::entity parent) {
    return Scene::setParent(child, parent);
}

}  // namespace Tumbra::Host
