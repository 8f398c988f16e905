#pragma once

#include <cstdint>
#include <vector>

#include "core/components/cluster_constraints.h"
#include "core/components/cluster_pieces.h"
#include "core/ecs/entity.h"
#include "core/math/types.h"
#include "simulation/world/cluster_state.h"

class btTransform;

// What the cluster builders, the breakage and the samples share.
namespace Tumbra::cluster {

/// The break force and torque of one glue joint; FLT_MAX for no limit.
struct BreakLimits {
    float force;   ///< physics force units
    float torque;  ///< physics torque units
};

/// The solver's scene scale s (physics units per scene unit).
float sceneScaleOf(ecs::entity solver);

/// The cluster's state, or null.
PxClusterState* stateOf(ecs::entity cluster);

/// A rigid scene-unit matrix as a physics pose: its translation times s.
btTransform physicsPose(const Math::Matrix4d& matrix, float s);

/// The body's centre of mass in its own frame, scene units; zero when s is 0.
Math::Vector3d centerOfMassOf(const Physics::Body& body, float s);

/// Piece i's mass by its density, kg; also while its body is kinematic
/// (whose mass the engine holds at 0). 0 without a body.
double pieceMass(const PxClusterState& state, const TmClusterPieces& pieces, std::size_t i);

/// A kinematic piece heads for the matrix (scene units) by the next step's end.
void applyKinematicTarget(Physics::Body& body, const Math::Matrix4d& matrix, float s);

/// The Force method's limits of constraint k, from the current masses of
/// bodies a and b: F = strength x max(|gravity|, 0.001) x (ma + mb) /
/// max(s, 0.001), T = max(lever arms x s, 0.001) x F, each FLT_MAX when its
/// strength is not above 0 (T also when F is unlimited).
BreakLimits breakLimits(ecs::entity cluster, ecs::entity solver, std::size_t k, double massA,
                        double massB);

/// Piece i's material and its body's contact from the piece's values.
void updateMaterial(ecs::entity cluster, ecs::entity solver, std::size_t i);

/// Takes in newly broken glue (set bits of `mask`), with propagation, sets
/// the joints of broken glue off and colliding, and refreshes the groups.
void applyBrokenMask(ecs::entity cluster, const std::vector<bool>& mask);

/// The glue whose joint broke or is off, taken in by applyBrokenMask.
void updateConstraintBrokenState(ecs::entity cluster);

/// The extra constraints a set of newly broken ones breaks: for each, the
/// piece of the two with fewer intact glue (a tie: b, the higher index) is
/// detached, and all its glue breaks. `broken` and `fresh` have one flag per
/// constraint.
std::vector<bool> propagatedBreaks(const TmClusterConstraints& glue,
                                   const std::vector<bool>& broken, const std::vector<bool>& fresh);

/// The glue groups of the pieces (see updateShapeCollisionGroups), one per
/// piece below `pieceCount`; `broken` one flag per constraint (beyond it: intact).
std::vector<std::uint32_t> glueGroups(const TmClusterConstraints& glue,
                                      const std::vector<bool>& broken, std::size_t pieceCount,
                                      std::uint32_t entityIndex);

/// Replaces the glue constraints with those found between the pieces' hull
/// vertices within the glue distance (the settings stay). Nothing when
/// `glueStrength` is not above 0. Deterministic: the same pieces give the
/// same constraints in the same order.
void detectGlue(const TmClusterPieces& pieces, TmClusterConstraints& glue);

}  // namespace Tumbra::cluster
