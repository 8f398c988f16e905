#include "archetypes/constraints/constraint_ends.h"

#include <utility>

#include "core/components/joint_component.h"
#include "core/components/scale_component.h"
#include "core/context/registry.h"
#include "core/host/host_interface.h"
#include "scene/archetype/common.h"
#include "scene/states/tags.h"

namespace Tumbra::Constraints {

void connectEnds(ecs::entity constraint) {
    TmJointComponent& joint = TmRegistry.get<TmJointComponent>(constraint);
    joint.child = Common::getInputConnection(constraint, "childMarker");
    joint.parent = Common::getInputConnection(constraint, "parentMarker");
}

bool pastStart(Host::Interface& host, ecs::entity constraint) {
    return host.getRelativeFrame() > 0 && Scene::isInitialised(constraint);
}

const TmScaleComponent* scaleOf(ecs::entity entity) {
    if (!TmRegistry.valid(entity)) return nullptr;
    return std::as_const(TmRegistry).try_get<TmScaleComponent>(entity);
}

}  // namespace Tumbra::Constraints
