#pragma once

#include <cstdint>

#include "core/components/field_table.h"

/// A clip's frame range; the simulation clip's compute writes it from
/// "start", "end" and "mute" (animation clips keep their creation values).
struct TmClipComponent {
    std::int32_t start = 0;  ///< frame
    std::int32_t end = 0;    ///< frame
    bool mute = false;       ///< stored only; the sequencer still plays
};

template <>
struct TmFieldTable<TmClipComponent> {
    using C = TmClipComponent;
    static constexpr std::tuple kFields{
        TmComponentField("start", &C::start).inUnit("frames"),
        TmComponentField("end", &C::end).inUnit("frames"),
        TmComponentField("mute", &C::mute),
    };
};
