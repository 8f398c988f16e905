#pragma once

#include "core/math/types.h"

/// The rest pose of a solver, environment, note, marker or cluster.
struct TmRestComponent {
    Tumbra::Math::Matrix4d matrix{1.0};
};
