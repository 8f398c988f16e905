#pragma once

/// Marks a fixed constraint for the physics world.
struct TmFixedJointComponent {
    bool value = false;
};
