#pragma once

#include <cstdint>

#include "core/components/field_table.h"

/// An entity's place among its siblings.
struct TmOrderComponent {
    std::int32_t value = 0;
};

template <>
struct TmFieldTable<TmOrderComponent> {
    using C = TmOrderComponent;
    static constexpr std::tuple kFields{
        TmComponentField("value", &C::value).readOnly(),
    };
};
