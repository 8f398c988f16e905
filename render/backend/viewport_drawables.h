#pragma once

#include <array>
#include <cstdint>

#include "core/ecs/entity.h"

namespace Tumbra::Render {

/// What a viewport draws of a solver: sixteen one-byte flags, read as two
/// 64-bit words of eight (flag k of a word in its bits 8k to 8k + 7). 16 bytes.
struct ViewportDrawables {
    // First word.
    bool markers = false;  ///< bits 0: the solver's shapes and the option "drawMarkers"
    bool limits = false;   ///< bits 8: outside Shape Mode, the solver's and the option's limits
    bool constraints =
        false;            ///< bits 16: wireframe style, the solver's and the option's constraints
    bool always3 = true;  ///< bits 24: always set
    bool always4 = true;  ///< bits 32: always set
    bool trajectories = false;      ///< bits 40: the solver's and the option's trajectories
    bool animationShaded = false;   ///< bits 48: Live Mode, the solver's shapes, the option
    bool animationOutline = false;  ///< bits 56: Live Mode, the solver's shapes, the option
    // Second word: the solver's own flags.
    bool coms = false;       ///< bits 0
    bool fields = false;     ///< bits 8
    bool buffer = false;     ///< bits 16
    bool hierarchy = false;  ///< bits 24
    bool contacts = false;   ///< bits 32
    bool inertia = false;    ///< bits 40
    bool ghosts = false;     ///< bits 48
    bool never = false;      ///< bits 56: never set

    /// The two words.
    std::array<std::uint64_t, 2> words() const;
};
static_assert(sizeof(ViewportDrawables) == 16);

/// The flags of a solver (its `TmSolverDrawableComponent`, the defaults
/// without one) in the render state's display style, the options and the
/// interaction mode.
ViewportDrawables consolidateViewportDrawables(ecs::entity solver);

}  // namespace Tumbra::Render
