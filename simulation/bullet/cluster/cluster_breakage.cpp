// Which glue of a cluster breaks, substep by substep: by the Force method
// the joints break themselves at their limits; by the Impulse method a joint
// breaks once the impulse it delivered in the current frame reaches its limit
// times the frame time. A break can detach a whole piece (propagation).
#include <algorithm>
#include <cfloat>
#include <vector>

#include "core/components/cluster_constraints.h"
#include "core/components/cluster_pieces.h"
#include "core/components/solver_component.h"
#include "core/context/registry.h"
#include "scene/connections/membership.h"
#include "scene/frames/frames.h"
#include "simulation/bullet/body.h"
#include "simulation/bullet/cluster/cluster_internals.h"
#include "simulation/bullet/joint.h"
#include "simulation/bullet/physics_scene.h"
#include "simulation/world/cluster_physics.h"

namespace Tumbra::cluster {

namespace {

bool bit(const std::vector<bool>& bits, std::size_t k) {
    return k < bits.size() && bits[k];
}

/// A joint that exists and still has its bodies.
Physics::Joint* live(const PxClusterState& state, std::size_t k) {
    Physics::Joint* joint = k < state.joints.size() ? state.joints[k].get() : nullptr;
    return joint && !joint->lostBody() ? joint : nullptr;
}

/// Adds this substep's impulses of glue k; true when they reached its
/// limits times the frame time T.
bool impulseReachedLimit(ecs::entity cluster, ecs::entity solver, PxClusterState& state,
                         std::size_t k, Physics::Joint& joint, float dt, float T) {
    const TmClusterConstraints& glue = TmRegistry.get<TmClusterConstraints>(cluster);
    const Joints::Joint& constraint = joint.constraint();
    if (k < state.linearImpulses.size())
        state.linearImpulses[k] += static_cast<float>(constraint.appliedForce().length()) * dt;
    if (k < state.angularImpulses.size())
        state.angularImpulses[k] += static_cast<float>(constraint.appliedTorque().length()) * dt;
    const std::size_t a = glue.pieceA[k], b = glue.pieceB[k];
    if (a >= state.actors.size() || b >= state.actors.size() || !state.actors[a] ||
        !state.actors[b])
        return false;
    const TmClusterPieces& pieces = TmRegistry.get<TmClusterPieces>(cluster);
    const BreakLimits limits =
        breakLimits(cluster, solver, k, pieceMass(state, pieces, a), pieceMass(state, pieces, b));
    const bool linear = limits.force != FLT_MAX && k < state.linearImpulses.size() &&
                        state.linearImpulses[k] >= limits.force * T;
    const bool angular = limits.torque != FLT_MAX && k < state.angularImpulses.size() &&
                         state.angularImpulses[k] >= limits.torque * T;
    return linear || angular;
}

void breakByImpulse(ecs::entity cluster, ecs::entity solver, PxClusterState& state, float dt,
                    float T) {
    const TmClusterConstraints& glue = TmRegistry.get<TmClusterConstraints>(cluster);
    std::vector<bool> mask = glue.broken;
    bool any = false;
    for (std::size_t k = 0; k < glue.count; ++k) {
        Physics::Joint* joint = live(state, k);
        if (!joint || bit(mask, k)) continue;
        const bool off = joint->constraint().isDisabled();
        if (off || impulseReachedLimit(cluster, solver, state, k, *joint, dt, T)) {
            if (k < mask.size()) mask[k] = true;
            any = true;
        }
    }
    if (any) applyBrokenMask(cluster, mask);
}

}  // namespace

std::vector<bool> propagatedBreaks(const TmClusterConstraints& glue,
                                   const std::vector<bool>& broken,
                                   const std::vector<bool>& fresh) {
    std::size_t pieces = 0;
    for (std::size_t k = 0; k < glue.count; ++k)
        pieces = std::max<std::size_t>({pieces, glue.pieceA[k] + 1u, glue.pieceB[k] + 1u});
    std::vector<std::size_t> degree(pieces, 0);
    for (std::size_t k = 0; k < glue.count; ++k)
        if (!bit(broken, k) && !bit(fresh, k)) {
            ++degree[glue.pieceA[k]];
            ++degree[glue.pieceB[k]];
        }
    std::vector<bool> detached(pieces, false);
    for (std::size_t k = 0; k < glue.count; ++k) {
        if (!bit(fresh, k)) continue;
        const std::size_t a = glue.pieceA[k], b = glue.pieceB[k];
        detached[degree[a] < degree[b] ? a : b] = true;
    }
    std::vector<bool> extra(glue.count, false);
    for (std::size_t k = 0; k < glue.count; ++k)
        extra[k] = detached[glue.pieceA[k]] || detached[glue.pieceB[k]];
    return extra;
}

void applyBrokenMask(ecs::entity cluster, const std::vector<bool>& mask) {
    PxClusterState* state = stateOf(cluster);
    if (!state) return;
    TmClusterConstraints& glue = TmRegistry.get<TmClusterConstraints>(cluster);
    const std::size_t n = glue.count;
    std::vector<bool> fresh(n, false);
    for (std::size_t k = 0; k < n; ++k) fresh[k] = bit(mask, k) && !bit(glue.broken, k);
    const std::vector<bool> extra = glue.propagateBreakage
                                        ? propagatedBreaks(glue, glue.broken, fresh)
                                        : std::vector<bool>(n, false);
    std::vector<bool> broken(n, false);
    for (std::size_t k = 0; k < n; ++k) broken[k] = bit(glue.broken, k) || bit(mask, k) || extra[k];
    glue.broken = std::move(broken);
    for (std::size_t k = 0; k < std::min(n, state->joints.size()); ++k) {
        Physics::Joint* joint = live(*state, k);
        if (!joint) continue;
        Joints::Joint& constraint = joint->constraint();
        const bool off = glue.broken[k];
        if (constraint.isDisabled() != off) constraint.setDisabled(off);
        if (constraint.isCollisionEnabled() != off && joint->scene())
            constraint.setCollisionEnabled(off, joint->scene()->world());
    }
    updateShapeCollisionGroups(cluster, &glue.broken);
}

void updateConstraintBrokenState(ecs::entity cluster) {
    PxClusterState* state = stateOf(cluster);
    if (!state) return;
    const TmClusterConstraints& glue = TmRegistry.get<TmClusterConstraints>(cluster);
    std::vector<bool> mask(glue.count, false);
    for (std::size_t k = 0; k < std::min(state->joints.size(), glue.broken.size()); ++k) {
        const Physics::Joint* joint = live(*state, k);
        mask[k] = joint && (joint->constraint().isBroken() || joint->constraint().isDisabled());
    }
    applyBrokenMask(cluster, mask);
}

void updateBreakage(ecs::entity solver, double dt) {
    updateBreakage(solver, Scene::findMembers(solver, TmArchetype::kCluster, true), dt);
}

void updateBreakage(ecs::entity solver, const std::vector<ecs::entity>& clusters, double dt) {
    const auto T = static_cast<float>(Scene::getDeltaTime(solver) *
                                      TmRegistry.get<TmSolverComponent>(solver).timeMultiplier);
    for (const ecs::entity cluster : clusters) {
        PxClusterState* state = stateOf(cluster);
        const TmClusterConstraints& glue = TmRegistry.get<TmClusterConstraints>(cluster);
        if (!state || state->joints.size() != glue.count) continue;
        if (glue.breakMethod == TmBreakMethod::kForce)
            updateConstraintBrokenState(cluster);
        else
            breakByImpulse(cluster, solver, *state, static_cast<float>(dt), T);
    }
}

}  // namespace Tumbra::cluster
