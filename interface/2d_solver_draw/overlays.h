#pragma once

#include "core/buffers/buffer_component.h"
#include "core/buffers/sample_types.h"
#include "core/ecs/entity.h"
#include "core/math/types.h"

// The 2D overlays of a solver, drawn over its viewport into the current
// window's draw list (nothing outside a window), projected from world space
// into the viewport's pixels. Lengths are interface pixels (Util2D::px).
// They read samples and components and never compute physics. Host thread
// only, inside a 2D frame.
namespace Tumbra::Renderer2D {

/// Yellow dots at the centres of mass of the output's bodies inside the frustum.
void Coms(ecs::entity solver, const TmOutputSample& output);
/// A red ring and dot at each character's centre of mass, with a line down
/// to the ground plane (wireframe style).
void Coms3D(const Math::Matrix4d& rest, const TmSimulationSample& simulation, double sceneScale);
/// Live Mode: for each driven joint of the physics scene, a white line from
/// the child's anchor (ring) to the drive's target (dot).
void Notes(ecs::entity solver, const TmOutputSample& output);
/// World-space pins: a line from the pinned body's anchor to its target.
void Drives(ecs::entity solver, const TmAnimationSample& animation,
            const TmSimulationSample& simulation);
/// Contact points with their impulses.
void Contacts(ecs::entity solver, const TmSimulationSample& simulation);
/// The twist and swing axes of the members' limits.
void Limits(ecs::entity solver, const TmOutputSample& output);

/// The solver's joints as tapered bones from parent to child pivot.
void Hierarchy(ecs::entity solver, const TmSimulationSample& simulation);
/// Distance constraints with the pieces out of their range in red.
void DistanceConstraints(ecs::entity solver, const TmAnimationSample& animation,
                         const TmSimulationSample& simulation);
/// Fixed constraints that are pulled apart.
void FixedConstraints(ecs::entity solver, const TmAnimationSample& animation,
                      const TmSimulationSample& simulation);
/// The solver's field lines (TmFieldsDrawableComponent).
void Fields(ecs::entity solver, const TmSimulationSample& simulation);
/// The cache bar in a window "hud1" of its own, or the "skipped" notice.
void Hud(ecs::entity solver);
/// A strip along the display's bottom edge with one mark per recorded frame
/// in the colour of its state.
void Buffer(ecs::entity solver, const TmAnimationBufferComponent& animation,
            const TmSimulationBufferComponent& simulation);

}  // namespace Tumbra::Renderer2D
