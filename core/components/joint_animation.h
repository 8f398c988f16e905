#pragma once

/// How strongly a joint follows its animation.
struct TmJointAnimation {
    float influence = 0.5f;  ///< 0 to 1
};
