#pragma once

#include <cstdint>

#include "core/components/field_table.h"

/// The frame an entity was last computed at.
struct TmCurrentFrame {
    std::int32_t value = 0;
};

template <>
struct TmFieldTable<TmCurrentFrame> {
    using C = TmCurrentFrame;
    static constexpr std::tuple kFields{
        TmComponentField("value", &C::value).readOnly(),
    };
};
