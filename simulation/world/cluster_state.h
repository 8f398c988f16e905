#pragma once

#include <memory>
#include <vector>

#include "simulation/simulation_fwd.h"

namespace Tumbra {

/// The physics side of one cluster, on the cluster entity: lists parallel to
/// its pieces (bodies, materials) and to its glue constraints (joints,
/// impulse sums). Built and released by the cluster builders
/// (simulation/world/cluster_physics.h); movable, not copyable.
struct PxClusterState {
    PxClusterState();
    ~PxClusterState();
    PxClusterState(PxClusterState&&) noexcept;
    PxClusterState& operator=(PxClusterState&&) noexcept;

    /// One per piece; null where the piece's hull failed to cook.
    std::vector<std::unique_ptr<Physics::Body>> actors;
    /// One per piece, also for pieces without a body; the piece's shape
    /// points at it, so a change reaches the contacts.
    std::vector<std::shared_ptr<Physics::Material>> materials;
    /// One per glue constraint; null where no joint was made.
    std::vector<std::unique_ptr<Physics::Joint>> joints;
    /// Per joint: |force| x dt summed over the current frame's substeps, N s.
    std::vector<float> linearImpulses;
    /// Per joint: |torque| x dt likewise, N m s.
    std::vector<float> angularImpulses;
    /// The cluster's kinematic flag when the bodies were last built or switched.
    bool kinematic = false;
};

}  // namespace Tumbra
