#pragma once

#include <cstdint>
#include <functional>

#include "core/buffers/buffer_component.h"
#include "core/buffers/samples.h"
#include "core/ecs/entity.h"
#include "core/math/types.h"

// The drawable submitters a solver's submission calls, in a table so that
// each drawable kind can be swapped in (and recorded by tests). Each turns
// part of a solver's current samples into render items of the back end's
// frame lists. Host thread only.
namespace Tumbra::Renderer3D {

/// A sample's transform map: body to drawn transform.
using Transforms = TmEntityMap<TmTransformComponent>;

struct SceneSubmitters {
    std::function<void(const Transforms& output)> updateLimitMeshes;
    std::function<void(ecs::entity solver)> updateShadedMeshes;
    std::function<void(const TmSimulationSample& simulation)> submitInertia;
    std::function<void(TmOutputBufferComponent& output, const Math::Matrix4d& rest,
                       ecs::entity solver)>
        submitGhosting;
    std::function<void(const Transforms& output, ecs::entity solver)> submitShaded;
    std::function<void(const Transforms& output, ecs::entity solver)> submitWireframe;
    std::function<void(const Transforms& output, ecs::entity solver)> submitOutline;
    std::function<void(const Transforms& animation)> submitAnimationOutline;
    std::function<void(const Transforms& animation)> submitAnimationShaded;
    std::function<void(const TmAnimationSample& animation, const TmSimulationSample& simulation,
                       const Math::Matrix4d& rest, ecs::entity solver)>
        submitPins;
    std::function<void(ecs::entity solver, float drawScale)> submitClusterConstraints;
    std::function<void(ecs::entity solver, TmSimulationBufferComponent& simulation)>
        updateTrajectoryMeshes;
    std::function<void(ecs::entity solver)> submitTrajectories;
    std::function<void(float drawScale)> submitSceneScale;
    std::function<void(ecs::entity solver)> submitNoteAnimTrails;
    std::function<void(const TmAnimationSample& animation)> submitEndEffectors;
    /// `mask` selects what of the contacts is drawn.
    std::function<void(const TmSimulationSample& simulation, float drawScale,
                       std::uint32_t substeps, std::uint32_t mask)>
        submitContacts;
    std::function<void(const Transforms& output, ecs::entity solver)> submitLimits;
    /// Flushes the queued immediate-mode primitives, placed by the matrix.
    std::function<void(const Math::Matrix4d& rest)> submitImmediate;
};

/// The table the submission uses; assignable.
SceneSubmitters& sceneSubmitters();

/// The table as the library builds it.
SceneSubmitters defaultSceneSubmitters();

/// The shaded items of the visible markers of the output transforms that
/// are not drawn as wire: their solid meshes at rest x transform, lit, in
/// the marker's drawable colour; then those of the pieces of the solver's
/// visible clusters not drawn as wire: each piece's solid mesh at rest x its
/// current transform (its stored matrix while the output sample has none) x
/// the cluster's scale, in the piece's colour. Nothing unless the display
/// style is shaded.
void submitShaded(const Transforms& output, ecs::entity solver);

/// The wireframe items of the visible markers whose effective display type
/// is Wire: their wire meshes at rest x transform, as lines; then the wire
/// meshes of the pieces of such clusters, placed as in `submitShaded`.
void submitWireframe(const Transforms& output, ecs::entity solver);

/// The current transforms of the cluster's pieces in the solver's output
/// sample at the buffer's current index; null when the sample has none.
const std::vector<TmTransformComponent>* _getClusterTransformsForRender(ecs::entity solver,
                                                                        ecs::entity cluster);

}  // namespace Tumbra::Renderer3D
