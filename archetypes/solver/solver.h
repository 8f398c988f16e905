#pragma once

#include <cstdint>
#include <string>

#include "core/components/lod_component.h"
#include "core/ecs/entity_registry.h"
#include "core/events/graph_events.h"
#include "scene/archetype/archetype_of.h"

namespace Tumbra {

/// The solver: one physics scene stepped frame by frame over its members,
/// with its time, three frame buffers and the settings its members inherit.
class TmSolver final : public TmArchetypeOf<TmArchetype::kSolver> {
public:
    /// Connects the three handlers below, each once.
    TmSolver();

    /// The base entity with the solver's 29 components in their order, its
    /// scene slot and whole-body-control records, and the interface scales
    /// read from the host's options ("scale", "dpiScale",
    /// "resolutionScaleFactor", each 1 when missing) when a host is installed.
    ecs::entity create(const std::string& name) const override;
    /// Destroys the default characters the solver lists that are still
    /// alive; kSuccess.
    TmStatus preDestructor(ecs::entity entity) const override;
    /// "startState": the frame from the host's time, then the start state
    /// (frame 0 or not yet initialised, followed by a physics reset) or the
    /// current state; stores 0, kSuccess. kIgnored for any other property.
    TmStatus compute(ecs::entity entity, TmProperty* property,
                     Host::Interface* host) const override;

    /// The frame the solver is at: 0 before it is initialised and in shape,
    /// limit and scene-scale modes; the host's "currentIndex" (at least 0) in
    /// Live Mode; else trunc("currentTime" s x playback rate) - minFrame, at
    /// least 0. Fills the time component from the application's range and
    /// stores the frame (Scene::setCurrentFrame).
    static std::int32_t computeTime(ecs::entity solver);
    /// Frame 0: rebuilds members, buffers, roots and the new-scene flag and
    /// records the animation as the first simulated frame; with a cache that
    /// holds simulated frames only snaps the bodies to the animation. Then
    /// the output, and the multibody models of frame 0 (RBDynSystem).
    static void computeStartState(ecs::entity solver);
    /// Frame `frame` > 0: looks a cached frame up, or steps forward to it, or
    /// restores and rewinds to it, or with the solver off follows the
    /// animation (the multibody models updated there too); then blends the
    /// output.
    static void computeCurrentState(ecs::entity solver, std::int32_t frame);

    /// The animation of the host's relative frame (0..100000) into the
    /// animation buffer at that index: the simulated members' and clusters'
    /// own records, then the clips.
    static void _fetchAnimation(ecs::entity solver);
    /// The current animation poses into the current simulation sample, and
    /// the clusters' piece poses. The frame is not used.
    static void _copyAnimationToSimulation(ecs::entity solver, std::int32_t frame);
    /// Destroys members marked for it, then refills the simulation and output
    /// buffers with Scene::getBufferSize() empty samples naming every marker,
    /// piece, character and cluster; logs "Buffer changed to size {}".
    static void _onBufferChanged(ecs::entity solver);
    /// Every member's root: the last parent below the solver, stopping at an
    /// invalid entity or a cycle; null when the member sits right under it.
    static void _onRootChanged(ecs::entity solver);
    /// The output sample of the frame (at most "maxFrames"), blended from
    /// animation and simulation by "blend"; snaps the bodies to the
    /// animation first when the solver is off.
    static void _blendOutput(ecs::entity solver, std::int32_t frame);
    /// Builds and stores the output sample of the frame from the samples of
    /// the frame rounded down to a multiple of `simulateEvery`. A partial
    /// blend with `projectOnBlend` then places every chain of markers from
    /// its top (a member without a parent or right under the solver) down.
    static void _blendSimulationOutput(ecs::entity solver, std::int32_t frame);

    /// The members step: when the solver's TmMembersChangedComponent is set,
    /// runs _onMembersChanged and clears the flag (with its signal).
    static void computeMembers(ecs::entity solver);
    /// Culling, drawables, order numbers and culling again, in this order;
    /// then flags the solver's roots and buffers (with their signals).
    static void _onMembersChanged(ecs::entity solver);
    /// Takes TmCulledComponent off every member.
    static void _updateCulling(ecs::entity solver);
    /// Flags the drawable of every member that is not soft-removed.
    static void _updateDrawableComponent(ecs::entity solver);
    /// Numbers the members that are not soft-removed from 0, in member order.
    static void _updateOrderComponent(ecs::entity solver);
    /// Culls the markers that the solver's level of detail L leaves out: a
    /// marker of level M is kept by its op 0 while L >= M, 1 while L <= M,
    /// 2 while L == M, 3 while L != M, and never by another op.
    static void _updateCulledComponent(ecs::entity solver);
};

/// Whether a marker of level `level` is kept by the operator at the solver's
/// level of detail `lod`.
bool isKeptAtLevelOfDetail(TmLodOp op, std::uint32_t lod, std::uint32_t level);

/// On each write of a solver's TmMembersChangedComponent: marks the solver
/// kMembersChanged (logged "Members changed" at trace level) when it is not,
/// and sets its TmMembersDirty to kAll. Other entities are left alone.
void onMembersChanged(ecs::registry& registry, ecs::entity entity);
/// On each write of a solver's TmBufferChangedComponent: marks the solver
/// kBufferResized (logged "Buffer resized" at trace level) when it is not.
void onBufferChanged(ecs::registry& registry, ecs::entity entity);
/// A topology change of the scene graph sets every TmMembersChangedComponent,
/// last stored first; one of the dependency graph changes nothing.
void onTopologyCanged(TmTopologyChangedEvent& event);

}  // namespace Tumbra
