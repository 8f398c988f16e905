#pragma once

#include "core/math/types.h"

namespace Tumbra {

/// The frames a D6 joint was built with (scene scale and auto-orientation
/// applied), in the parent's and the child's body space; the drives read them.
struct _OrientedJointComponent {
    Math::Matrix4d parentFrame{1.0};
    Math::Matrix4d parentFrameInverse{1.0};
    Math::Matrix4d childFrame{1.0};
};

}  // namespace Tumbra
