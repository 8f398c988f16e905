#pragma once

#include "core/ecs/entity.h"
#include "wbc/multibody/model.h"
#include "wbc/system/character_control.h"
#include "wbc/system/rbdyn_components.h"

namespace Tumbra::WbcControl {

/// The marker an end effector acts on: the entity connected into its
/// "marker" property; null without one.
ecs::entity markerOf(ecs::entity effector);

/// The bindings of the character's enabled end-effector members whose
/// marker is a link of the graph, in member order: type "Position" a pose
/// task, types "Contact Point" and "Contact Area" a contact; "Off" and the
/// others nothing. Then the posture weight of every velocity entry of the
/// model: the root's external, a contact link's feet, the rest controllable.
Bindings bind(ecs::entity character, const RbdynGraphComponent& graph,
              const Multibody::Model& model);

}  // namespace Tumbra::WbcControl
