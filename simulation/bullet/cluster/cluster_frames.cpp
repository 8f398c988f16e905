// A cluster's physics from frame to frame: kinematic switching and the
// impulse sums per frame, kinematic targets per substep, and the pieces and
// their glue in the solver's samples: recorded, restored and reset.
#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "core/components/change_flags.h"
#include "core/components/cluster_constraints.h"
#include "core/components/cluster_pieces.h"
#include "core/components/contact_point_info.h"
#include "core/components/rigid_component.h"
#include "core/context/context_state.h"
#include "core/context/registry.h"
#include "scene/connections/membership.h"
#include "simulation/bullet/body.h"
#include "simulation/bullet/cluster/cluster_internals.h"
#include "simulation/bullet/conversions.h"
#include "simulation/bullet/joint.h"
#include "simulation/bullet/physics_scene.h"
#include "simulation/bullet/stepping/sample_contacts.h"
#include "simulation/world/cluster_physics.h"

namespace Tumbra::cluster {

namespace {

template <typename Work>
void eachCluster(ecs::entity solver, Work work) {
    for (const ecs::entity cluster : Scene::findMembers(solver, TmArchetype::kCluster, true))
        work(cluster);
}

TmTransformComponent sampleActorTransform(const Physics::Body& body, float s) {
    TmTransformComponent transform;
    btTransform pose = body.pose();
    if (s != 1.0f) pose.setOrigin(pose.getOrigin() / static_cast<double>(s));
    transform.matrix = Physics::toTm(pose);
    transform.linearVelocity = Physics::toTm(body.rigid().getLinearVelocity());
    transform.angularVelocity = Physics::toTm(body.rigid().getAngularVelocity());
    return transform;
}

/// Moves the body to the transform with its velocities (none in Live Mode).
void applyTransformToActor(Physics::Body& body, const TmTransformComponent& transform, float s) {
    body.setPose(physicsPose(transform.matrix, s));
    btRigidBody& rigid = body.rigid();
    rigid.clearForces();
    const bool live = Scene::getMode() == TmMode::kLiveMode;
    rigid.setLinearVelocity(live ? btVector3(0, 0, 0) : Physics::toBt(transform.linearVelocity));
    rigid.setAngularVelocity(live ? btVector3(0, 0, 0) : Physics::toBt(transform.angularVelocity));
    body.wakeUp();
}

void resetImpulses(PxClusterState& state) {
    std::fill(state.linearImpulses.begin(), state.linearImpulses.end(), 0.0f);
    std::fill(state.angularImpulses.begin(), state.angularImpulses.end(), 0.0f);
}

/// Every actor and material slot matches the pieces.
bool inStep(const PxClusterState* state, const TmClusterPieces& pieces) {
    return state && state->actors.size() == pieces.count && state->materials.size() == pieces.count;
}

/// Whether the live joints say otherwise than the recorded flags (a missing
/// joint counts as broken, a present one as broken when off).
bool jointsDiffer(const PxClusterState& state, const std::vector<bool>& recorded) {
    for (std::size_t k = 0; k < recorded.size() && k < state.joints.size(); ++k) {
        const Physics::Joint* joint = state.joints[k].get();
        const bool broken = !joint || joint->lostBody() || joint->constraint().isDisabled();
        if (broken != recorded[k]) return true;
    }
    return false;
}

}  // namespace

void updateComponents(ecs::entity solver) {
    eachCluster(solver, [solver](ecs::entity cluster) {
        PxClusterState* state = stateOf(cluster);
        if (!state) return;
        const bool k = TmRegistry.get<TmRigidComponent>(cluster).kinematic;
        const bool wake = !k && state->kinematic;
        if (k && !state->kinematic) {
            TmClusterConstraints& glue = TmRegistry.get<TmClusterConstraints>(cluster);
            std::fill(glue.broken.begin(), glue.broken.end(), false);
            createJoints(cluster, solver, nullptr);
        }
        resetImpulses(*state);
        TmClusterPieces& pieces = TmRegistry.get<TmClusterPieces>(cluster);
        for (std::size_t i = 0; i < std::min<std::size_t>(state->materials.size(), pieces.count);
             ++i)
            updateMaterial(cluster, solver, i);
        for (std::size_t i = 0; i < std::min<std::size_t>(state->actors.size(), pieces.count);
             ++i) {
            Physics::Body* body = state->actors[i].get();
            if (!body) continue;
            body->setKinematic(k);
            if (k)
                pieces.matrices[i] = pieces.restMatrices[i];
            else if (wake)
                body->wakeUp();
        }
        state->kinematic = k;
    });
}

void updateAnimated(ecs::entity solver, const TmAnimationSample& sample) {
    const float s = sceneScaleOf(solver);
    for (const auto& [cluster, entry] : sample.clusterTransforms) {
        PxClusterState* state = stateOf(cluster);
        const auto rigid = sample.rigids.find(cluster);
        if (!state || rigid == sample.rigids.end() || !rigid->second.kinematic) continue;
        for (std::size_t i = 0; i < std::min(state->actors.size(), entry.transforms.size()); ++i) {
            Physics::Body* body = state->actors[i].get();
            if (body && body->scene() && body->isKinematic())
                applyKinematicTarget(*body, entry.transforms[i].matrix, s);
        }
    }
}

void writeToSample(ecs::entity solver, TmSimulationSample& sample) {
    const float s = sceneScaleOf(solver);
    eachCluster(solver, [&](ecs::entity cluster) {
        TmClusterPieces& pieces = TmRegistry.get<TmClusterPieces>(cluster);
        const auto& kept = std::as_const(sample.clusterTransforms);
        const auto found = kept.find(cluster);
        TmClusterTransformSample entry =
            found != kept.end() ? found->second : TmClusterTransformSample{};
        entry.transforms.resize(pieces.matrices.size());
        for (std::size_t i = 0; i < pieces.matrices.size(); ++i)
            entry.transforms[i].matrix = pieces.matrices[i];
        if (PxClusterState* state = stateOf(cluster)) {
            for (std::size_t i = 0; i < std::min(pieces.matrices.size(), state->actors.size());
                 ++i) {
                const Physics::Body* body = state->actors[i].get();
                if (!body) continue;
                entry.transforms[i] = sampleActorTransform(*body, s);
                pieces.matrices[i] = entry.transforms[i].matrix;
                pieces.centersOfMass[i] = centerOfMassOf(*body, s);
            }
            updateConstraintBrokenState(cluster);
        }
        entry.brokenConstraints = TmRegistry.get<TmClusterConstraints>(cluster).broken;
        // A cluster at rest leaves the map shared with the sample before.
        assignChanged(sample.clusterTransforms, cluster, std::move(entry),
                      [](const TmClusterTransformSample& a, const TmClusterTransformSample& b) {
                          return a.brokenConstraints == b.brokenConstraints &&
                                 a.transforms.size() == b.transforms.size() &&
                                 std::memcmp(a.transforms.data(), b.transforms.data(),
                                             a.transforms.size() * sizeof(TmTransformComponent)) ==
                                     0;
                      });
        Physics::recordContacts(sample, cluster);
    });
}

void restore(ecs::entity solver, const TmSimulationSample& sample) {
    const float s = sceneScaleOf(solver);
    eachCluster(solver, [&](ecs::entity cluster) {
        const auto found = sample.clusterTransforms.find(cluster);
        if (found == sample.clusterTransforms.end()) return;
        const TmClusterTransformSample& entry = found->second;
        TmClusterPieces& pieces = TmRegistry.get<TmClusterPieces>(cluster);
        TmClusterConstraints& glue = TmRegistry.get<TmClusterConstraints>(cluster);
        if (!inStep(stateOf(cluster), pieces)) initComponent(cluster, solver);
        PxClusterState* state = stateOf(cluster);
        const std::size_t poses = std::min(pieces.matrices.size(), entry.transforms.size());
        if (state) {
            const std::vector<bool>& recorded = entry.brokenConstraints;
            if (state->joints.size() != glue.count || recorded.size() != glue.broken.size() ||
                jointsDiffer(*state, recorded))
                createJoints(cluster, solver, &recorded);
            else
                updateConstraintBrokenState(cluster);
            resetImpulses(*state);
        }
        for (std::size_t i = 0; i < poses; ++i) pieces.matrices[i] = entry.transforms[i].matrix;
        if (state)
            for (std::size_t i = 0; i < std::min(state->actors.size(), entry.transforms.size());
                 ++i)
                if (Physics::Body* body = state->actors[i].get()) {
                    applyTransformToActor(*body, entry.transforms[i], s);
                    // The pieces' contacts are stale (a whole restore then
                    // resumes at the restored frame instead).
                    if (body->scene()) body->scene()->history().resumeFromScene();
                }
        glue.broken = entry.brokenConstraints;
    });
}

void updateInitialState(ecs::entity solver, TmSimulationSample& sample) {
    const float s = sceneScaleOf(solver);
    eachCluster(solver, [&](ecs::entity cluster) {
        TmClusterPieces& pieces = TmRegistry.get<TmClusterPieces>(cluster);
        const TmMeshChangedComponent& changed = TmRegistry.get<TmMeshChangedComponent>(cluster);
        if (changed.physics || changed.render || !inStep(stateOf(cluster), pieces))
            initComponent(cluster, solver);
        TmClusterConstraints& glue = TmRegistry.get<TmClusterConstraints>(cluster);
        if (PxClusterState* state = stateOf(cluster)) {
            resetImpulses(*state);
            const bool anyBroken =
                std::find(glue.broken.begin(), glue.broken.end(), true) != glue.broken.end();
            if (anyBroken || state->joints.size() != glue.count) {
                std::fill(glue.broken.begin(), glue.broken.end(), false);
                createJoints(cluster, solver, nullptr);
            }
            for (std::size_t i = 0; i < std::min(pieces.matrices.size(), state->actors.size());
                 ++i) {
                Physics::Body* body = state->actors[i].get();
                if (!body) continue;
                TmTransformComponent rest;
                rest.matrix = pieces.restMatrices[i];
                applyTransformToActor(*body, rest, s);
                body->putToSleep();
                pieces.matrices[i] = pieces.restMatrices[i];
                pieces.centersOfMass[i] = centerOfMassOf(*body, s);
            }
        }
        TmClusterTransformSample& entry = sample.clusterTransforms[cluster];
        entry.transforms.resize(pieces.matrices.size());
        entry.brokenConstraints = glue.broken;
        for (std::size_t i = 0; i < pieces.matrices.size(); ++i) {
            pieces.matrices[i] = pieces.restMatrices[i];
            entry.transforms[i].matrix = pieces.matrices[i];
        }
        if (auto* contacts = TmRegistry.try_get<std::vector<TmContactPointInfo>>(cluster))
            contacts->clear();
        sample.contacts[cluster] = {};
    });
}

void readBackTransforms(ecs::entity solver) {
    const float s = sceneScaleOf(solver);
    eachCluster(solver, [&](ecs::entity cluster) {
        PxClusterState* state = stateOf(cluster);
        if (!state) return;
        TmClusterPieces& pieces = TmRegistry.get<TmClusterPieces>(cluster);
        for (std::size_t i = 0; i < std::min(state->actors.size(), pieces.matrices.size()); ++i) {
            const Physics::Body* body = state->actors[i].get();
            if (!body) continue;
            pieces.matrices[i] = sampleActorTransform(*body, s).matrix;
            pieces.centersOfMass[i] = centerOfMassOf(*body, s);
        }
        updateConstraintBrokenState(cluster);
    });
}

}  // namespace Tumbra::cluster
