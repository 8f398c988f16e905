#pragma once

#include "core/components/field_table.h"

/// Present on a marker while its solver's level of detail leaves it out.
struct TmCulledComponent {
    bool value = true;
};

template <>
struct TmFieldTable<TmCulledComponent> {
    using C = TmCulledComponent;
    static constexpr std::tuple kFields{
        TmComponentField("value", &C::value).readOnly(),
    };
};
