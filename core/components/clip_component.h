#pragma once

#include <cstdint>

/// A clip's frame range; the simulation clip's compute writes it from
/// "start", "end" and "mute" (animation clips keep their creation values).
struct TmClipComponent {
    std::int32_t start = 0;  ///< frame
    std::int32_t end = 0;    ///< frame
    bool mute = false;       ///< stored only; the sequencer still plays
};
