#pragma once

#include <memory>

#include "core/ecs/entity.h"
#include "simulation/functions/physics_joint_fn.h"
#include "simulation/functions/physics_link_fn.h"
#include "simulation/simulation_fwd.h"

// Handles of the function sets on what an entity holds in its slots.
namespace Tumbra::Physics {

/// The solver's scene; expired when it has none.
std::weak_ptr<Scene> sharedScene(ecs::entity solver);
/// The entity's dynamic body; expired when it holds none.
std::weak_ptr<Body> sharedBody(ecs::entity entity);

/// The link of `body` in the solver's scene: empty for null or a body that is
/// not the dynamic body its entity holds (a static body, the world).
TmPhysicsLinkFn linkHandleOf(ecs::entity solver, const Body* body);
/// The D6 joint the entity holds in its D6 slot, in the solver's scene.
TmPhysicsJointFn jointHandleOf(ecs::entity solver, ecs::entity entity);

}  // namespace Tumbra::Physics
