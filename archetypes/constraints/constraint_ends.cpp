#include "archetypes/constraints/constraint_ends.h"

#include <utility>

#include "core/components/joint_component.h"
#include "core/components/scale_component.h"
#include "core/context/registry.h"
#include "scene/archetype/common.h"

namespace Tumbra::Constraints {

void connectEnds(ecs::entity constraint) {
    TmJointComponent& joint = TmRegistry.get<TmJointComponent>(constraint);
    joint.child = Common::getInputConnection(constraint, "childMarker");
    joint.parent = Common::getInputConnection(constraint, "parentMarker");
}

const TmScaleComponent* scaleOf(ecs::entity entity) {
    if (!TmRegistry.valid(entity)) return nullptr;
    return std::as_const(TmRegistry).try_get<TmScaleComponent>(entity);
}

}  // namespace Tumbra::Constraints
