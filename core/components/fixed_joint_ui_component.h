#pragma once

/// The user-facing settings of a fixed constraint.
struct TmFixedJointUIComponent {
    bool enabled = true;
};
