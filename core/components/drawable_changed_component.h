#pragma once

#include "core/components/field_table.h"

/// Set when the entity's drawable must be rebuilt; the renderer clears it.
struct TmDrawableChangedComponent {
    bool value = true;
};

template <>
struct TmFieldTable<TmDrawableChangedComponent> {
    using C = TmDrawableChangedComponent;
    static constexpr std::tuple kFields{
        TmComponentField("value", &C::value),
    };
};
