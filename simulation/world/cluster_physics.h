#pragma once

#include <vector>

#include "core/buffers/sample_types.h"
#include "core/components/cluster_pieces.h"
#include "core/ecs/entity.h"
#include "core/math/types.h"

// The physics of clusters in a solver's scene: one convex body per piece,
// glue joints between pieces whose hull vertices lie within the glue
// distance, their breaking, and their state in the solver's samples.
// Positions given to the physics are the scene's times the solver's
// `sceneScale` s; positions read back are divided by it.
namespace Tumbra::cluster {

/// Every cluster member of the solver (enabled or not), in member order,
/// gets initComponent.
void initComponents(ecs::entity solver);

/// (Re)builds the cluster's bodies, materials, glue constraints and joints
/// in the solver's scene. Nothing for a removed or disabled cluster, or a
/// solver without a scene. A piece whose hull cannot be cooked gets no body.
void initComponent(ecs::entity cluster, ecs::entity solver);

/// Releases the cluster's joints, then its bodies, then its materials;
/// nothing without a PxClusterState.
void clearComponent(ecs::entity cluster);

/// (Re)creates the glue joints; `brokenMask` (null: none) names the
/// constraints made broken. Ends with updateShapeCollisionGroups.
void createJoints(ecs::entity cluster, ecs::entity solver, const std::vector<bool>* brokenMask);

/// The collision group of every piece shape: with "selfCollide", the pieces
/// joined by intact glue (directly or through others) share (k XOR base) + 1
/// for their k-th chunk, loose pieces 0; without, every piece base + 1;
/// base = entity index x 65537. `brokenMask` null: the cluster's flags.
void updateShapeCollisionGroups(ecs::entity cluster, const std::vector<bool>* brokenMask);

/// The frame every piece is displaced from by its scaled centroid: the first
/// rest pose moved back by its centroid; the identity without pieces.
Math::Matrix4d clusterRootFrame(const TmClusterPieces& pieces);

/// A unit vector perpendicular to the unit `axis`: the first of (0, 1, 0),
/// (0, 0, 1), (1, 0, 0) with the axis removed that is not below 1e-6 on
/// every component; (0, 1, 0) when none is.
Math::Vector3d fallbackNormal(const Math::Vector3d& axis);

/// Switches the pieces' bodies out of the simulation (`enabled` false) or back in.
void setSimulationEnabled(ecs::entity cluster, bool enabled);

/// Once per frame before the substeps: kinematic switching (a cluster turned
/// kinematic gets all its glue back), the impulse sums back to 0, materials.
void updateComponents(ecs::entity solver);

/// Once per substep: the bodies of kinematic clusters head for the sample's
/// piece transforms.
void updateAnimated(ecs::entity solver, const TmAnimationSample& sample);

/// After every substep, `dt` seconds (time multiplier included): the glue
/// that broke, by the Force method's joint limits or the Impulse method's
/// impulse sums against limit x frame time, spread over detached pieces
/// when "propagateBreakage".
void updateBreakage(ecs::entity solver, double dt);
/// The same for the solver's enabled clusters as found beforehand (once a
/// frame, for each of its substeps).
void updateBreakage(ecs::entity solver, const std::vector<ecs::entity>& clusters, double dt);

/// After each frame: the pieces' poses, velocities and broken glue.
void writeToSample(ecs::entity solver, TmSimulationSample& sample);

/// Back to a recorded frame: poses, velocities and the glue as recorded.
void restore(ecs::entity solver, const TmSimulationSample& sample);

/// At the start state: rest poses, all glue intact, recorded into the sample.
void updateInitialState(ecs::entity solver, TmSimulationSample& sample);

/// The live piece poses into TmClusterPieces.
void readBackTransforms(ecs::entity solver);

}  // namespace Tumbra::cluster
