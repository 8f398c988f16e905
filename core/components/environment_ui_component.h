#pragma once

#include "core/components/field_table.h"

/// Marks an entity as an environment for the scripts, which look the record
/// up by name.
struct TmEnvironmentUIComponent {
    bool value = true;
};

template <>
struct TmFieldTable<TmEnvironmentUIComponent> {
    using C = TmEnvironmentUIComponent;
    static constexpr std::tuple kFields{
        TmComponentField("value", &C::value),
    };
};
