#pragma once

#include "core/math/types.h"

// Projections from camera space (right-handed, looking down -Z) to clip
// space, the elements written out; every element not named is 0.
namespace Tumbra::Math {

/// The box `width` x `zoom` wide and `height` x `zoom` high (world units;
/// width and height in pixels, zoom in world units per pixel) between the
/// planes -10000 and 10000: c0r0 = 2 / (width zoom), c1r1 = 2 / (height zoom),
/// c2r2 = 2 / (near - far) = -0.0001, c3r2 = near c2r2 - 1 rounded once
/// (4.7921736023859296e-17), c3r3 = 1.
Matrix4d orthographicProjection(double width, double height, double zoom);

/// The perspective of a horizontal field of view `fov` (rad) and an aspect
/// ratio (width / height) between the planes `near` and `far` (scene units):
/// c0r0 = 2 near / W with W = tan(fov / 2) 2 near, c1r1 = 2 near / H with
/// H = W / aspect, c2r3 = -1, c2r2 = (near + far) z and c3r2 = 2 far near z
/// with z = 1 / (near - far); a far plane at +infinity gives c2r2 = -1 and
/// c3r2 = -2 near.
Matrix4d perspectiveProjection(double fov, double aspect, double near, double far);

/// Whether every element is a finite number.
bool isFinite(const Matrix4d& m);

}  // namespace Tumbra::Math
