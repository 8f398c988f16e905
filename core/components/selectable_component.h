#pragma once

#include "core/components/field_table.h"

/// Whether the interface lets the entity be selected.
struct TmSelectableComponent {
    bool value = true;
};

template <>
struct TmFieldTable<TmSelectableComponent> {
    using C = TmSelectableComponent;
    static constexpr std::tuple kFields{
        TmComponentField("value", &C::value),
    };
};
