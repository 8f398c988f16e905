#pragma once

#include "core/components/camera_component.h"
#include "core/components/camera_target_component.h"

// Every camera's current view eased toward its navigation target once per
// render frame. Host thread only.
namespace Tumbra::Renderer5D {

/// Whether the camera is away from its target: an angle by at least 0.01
/// degrees, the distance or a position component by at least 0.01, the zoom
/// by at least 0.0001.
bool isAway(const TmCameraTargetComponent& target, const TmCameraComponent& camera);

/// Moves the view by the target's ease factor of the remaining way (at once
/// for a factor of 0 or less), snapping angles, distance and zoom that come
/// within the thresholds, and rebuilds both matrices: the camera sits
/// `distance` along its own +Z from `position`, turned by Rz(roll) Ry(yaw)
/// Rx(pitch).
void easeToward(const TmCameraTargetComponent& target, TmCameraComponent& camera);

/// Eases every camera that is away from its target and sets its
/// "startState" to 1; the others are left untouched.
void easeCameras();

}  // namespace Tumbra::Renderer5D
