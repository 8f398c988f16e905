#pragma once

#include <cstdint>
#include <functional>

#include "core/buffers/buffer_component.h"
#include "core/buffers/sample_types.h"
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

}  // namespace Tumbra::Renderer3D
