#pragma once

#include <memory>

#include "core/ecs/entity.h"
#include "simulation/simulation_fwd.h"

// The bodies of a solver's scene, built from their entities' components at
// every reset. Messages go to the "PhysicsSystem" logger.
namespace Tumbra::rigid {

/// The dynamic body of `marker` described by `source`'s components (both
/// callers pass the marker twice), in no scene; null when the marker has no
/// rest matrix (no message) or no shape could be made ("dynamicRigidCreate():
/// {}.type:{} could not be created!", the shape type's name). Fills the
/// marker's material and shape-list slots, emplacing them when missing.
std::shared_ptr<Physics::Body> dynamicRigidCreate(ecs::entity solver, ecs::entity marker,
                                                  ecs::entity source);

/// The static body of `environment`: its cooked triangle mesh at the scene
/// scale, in no scene; null, with "staticRigidCreate(): Static mesh failed:
/// {}", without a mesh, without a TmRigidComponent to describe it, or with a
/// scale that is not a finite number of magnitude 1e-6 to 1e6. Fills the
/// environment's material and shape slots.
std::shared_ptr<Physics::Body> staticRigidCreate(ecs::entity solver, ecs::entity environment,
                                                 ecs::entity source);

/// Every valid and enabled marker member of the solver gets its body (kept
/// when it has one) into the solver's scene, in member order; a failure logs
/// "initDynamicComponents(): Rigid for {} failed" and the walk goes on.
void initDynamicComponents(ecs::entity solver);

/// Every valid and enabled environment member gets a new static body into
/// the scene; a failure logs "initStaticComponents(): Static rigid for {}
/// failed".
void initStaticComponents(ecs::entity solver);

}  // namespace Tumbra::rigid
