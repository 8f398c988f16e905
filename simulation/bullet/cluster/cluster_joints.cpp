// The glue joints of a cluster: one fixed joint per glue constraint, its
// frame the glue frame placed at the cluster's root, with break limits by
// the Force method (the joint breaks itself) or none (the Impulse method
// breaks it from its impulse sums).
#include <algorithm>
#include <cfloat>
#include <stdexcept>

#include "core/components/cluster_constraints.h"
#include "core/components/cluster_pieces.h"
#include "core/components/solver_component.h"
#include "core/context/registry.h"
#include "core/math/transform.h"
#include "simulation/bullet/body.h"
#include "simulation/bullet/cluster/cluster_internals.h"
#include "simulation/bullet/conversions.h"
#include "simulation/bullet/joint.h"
#include "simulation/bullet/joints/fixed_joint.h"
#include "simulation/bullet/physics_scene.h"
#include "simulation/handles/slots.h"
#include "simulation/world/cluster_physics.h"

namespace Tumbra::cluster {

namespace {

constexpr float kUnlimited = FLT_MAX;
constexpr double kSmallest = 0.001;

/// The joint frame in the piece's own frame, physics units.
btTransform localFrame(const Math::Matrix4d& rest, const Math::Matrix4d& joint, float s) {
    return physicsPose(Math::invert(rest) * joint, s);
}

Physics::Body* actorOf(PxClusterState& state, std::size_t piece) {
    return piece < state.actors.size() ? state.actors[piece].get() : nullptr;
}

/// Glue k's joint between the bodies, or null when the library refuses it.
std::unique_ptr<Physics::Joint> jointOf(ecs::entity cluster, ecs::entity solver, std::size_t k,
                                        Physics::Body& a, Physics::Body& b, bool broken) {
    const TmClusterPieces& pieces = TmRegistry.get<TmClusterPieces>(cluster);
    const TmClusterConstraints& glue = TmRegistry.get<TmClusterConstraints>(cluster);
    const float s = sceneScaleOf(solver);
    const Math::Matrix4d joint = clusterRootFrame(pieces) * glue.frames[k];
    TmFixedJointSettings settings;
    settings.joint.frameA =
        a.centerOfMass().inverse() * localFrame(pieces.restMatrices[glue.pieceA[k]], joint, s);
    settings.joint.frameB =
        b.centerOfMass().inverse() * localFrame(pieces.restMatrices[glue.pieceB[k]], joint, s);
    BreakLimits limits{kUnlimited, kUnlimited};
    if (glue.breakMethod == TmBreakMethod::kForce)
        limits =
            breakLimits(cluster, solver, k, pieceMass(*stateOf(cluster), pieces, glue.pieceA[k]),
                        pieceMass(*stateOf(cluster), pieces, glue.pieceB[k]));
    settings.joint.breakForce = limits.force;
    settings.joint.breakTorque = limits.torque;
    settings.joint.collisionEnabled = broken;
    settings.joint.disabled = broken;
    try {
        auto constraint = std::make_unique<Joints::FixedJoint>(&a.rigid(), b.rigid(), settings);
        // No entity: a broken glue joint is the cluster's business only.
        return std::make_unique<Physics::Joint>(ecs::null, std::move(constraint), &a, &b);
    } catch (const std::invalid_argument&) {
        return nullptr;
    }
}

}  // namespace

Math::Matrix4d clusterRootFrame(const TmClusterPieces& pieces) {
    if (pieces.count == 0 || pieces.restMatrices.empty()) return Math::Matrix4d(1.0);
    const Math::Vector3d centroid =
        pieces.centroids.empty() ? Math::Vector3d(0.0) : pieces.centroids[0];
    return pieces.restMatrices[0] * Math::translationMatrix(-(pieces.scale * centroid));
}

BreakLimits breakLimits(ecs::entity cluster, ecs::entity solver, std::size_t k, double massA,
                        double massB) {
    const TmClusterConstraints& glue = TmRegistry.get<TmClusterConstraints>(cluster);
    const float strength = glue.forceStrength[k];
    if (strength <= 0.0f) return {kUnlimited, kUnlimited};
    const TmSolverComponent& settings = TmRegistry.get<TmSolverComponent>(solver);
    const float s = settings.sceneScale;
    const float gravity = std::max(static_cast<float>(Math::length(settings.gravity)), 0.001f);
    const float force = strength * gravity * static_cast<float>(massA + massB) /
                        std::max(s, static_cast<float>(kSmallest));
    if (glue.torqueStrength[k] <= 0.0f) return {force, kUnlimited};
    const TmClusterPieces& pieces = TmRegistry.get<TmClusterPieces>(cluster);
    const Math::Vector3d anchor = Math::translation(clusterRootFrame(pieces) * glue.frames[k]);
    const auto centre = [&](std::size_t piece) {
        const Math::Vector3d com =
            piece < pieces.centersOfMass.size() ? pieces.centersOfMass[piece] : Math::Vector3d(0.0);
        return Math::transformPoint(pieces.restMatrices[piece], com);
    };
    const double arms = Math::length(anchor - centre(glue.pieceA[k])) * s +
                        Math::length(anchor - centre(glue.pieceB[k])) * s;
    return {force, static_cast<float>(std::max(arms, kSmallest)) * force};
}

void createJoints(ecs::entity cluster, ecs::entity solver, const std::vector<bool>* brokenMask) {
    PxClusterState* state = stateOf(cluster);
    if (!state) return;
    state->joints.clear();
    const TmClusterConstraints& glue = TmRegistry.get<TmClusterConstraints>(cluster);
    state->linearImpulses.assign(glue.count, 0.0f);
    state->angularImpulses.assign(glue.count, 0.0f);
    auto& slot = TmRegistry.get<Physics::SceneSlot>(solver);
    for (std::size_t k = 0; k < glue.count; ++k) {
        const bool broken = brokenMask && k < brokenMask->size() && (*brokenMask)[k];
        Physics::Body* a = actorOf(*state, glue.pieceA[k]);
        Physics::Body* b = actorOf(*state, glue.pieceB[k]);
        std::unique_ptr<Physics::Joint> joint;
        if (a && b) joint = jointOf(cluster, solver, k, *a, *b, broken);
        if (joint && slot) slot->add(*joint);
        state->joints.push_back(std::move(joint));
    }
    updateShapeCollisionGroups(cluster, brokenMask);
}

}  // namespace Tumbra::cluster
