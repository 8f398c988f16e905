#pragma once

#include "core/math/types.h"

/// The pose a kinematic body follows: the marker's "inputMatrix" without
/// its scale, scene units.
struct TmKinematicComponent {
    Tumbra::Math::Matrix4d matrix{1.0};
};
