#pragma once

#include <cstdint>

#include "core/components/drive_component.h"
#include "core/ecs/entity.h"
#include "core/math/types.h"

// Advancing a solver's scene by one frame. Host thread only.
namespace Tumbra::PhysXSystem {

/// One frame of the solver's scene (nothing without one): the frame's inputs
/// from the animation sample at the animation buffer's current index, then
/// Scene::getSubsteps substeps of timeMultiplier x Scene::getDeltaTime / n
/// seconds each, every one with the sample interpolated at i / n between
/// the previous and the current frame (kinematic targets, drives, per-substep
/// fields, the instruments' value changes, Live Mode), the contact lists
/// emptied before it, the clusters' glue checked after it (clusters get
/// their frame and substep inputs too); then the joints' forces recorded as
/// contacts, and the
/// time taken as the telemetry's simulation time. The frame index is unused.
void simulate(ecs::entity solver, std::int32_t frame);

/// The marker's D6 drives from the record and, when any stiffness or damping
/// is above 0, its target (the drive's target, relative to the parent's
/// world matrix when given and `worldspace`, translations times `scale`).
/// "PhysXSystem::updateDrive() failed, possibly start-state not computed: {}"
/// for a marker without a joint slot; nothing for a joint that is null,
/// kinematic or asleep.
void updateDrive(ecs::entity marker, const TmDriveComponent& drive, const Math::Matrix4d* parent,
                 float scale);

}  // namespace Tumbra::PhysXSystem
