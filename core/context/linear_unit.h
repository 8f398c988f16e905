#pragma once

#include <string>

#include "core/components/field_table.h"

/// The unit of lengths shown to the user.
struct TmLinearUnit {
    std::string label = "cm";
    float centimetersPerUnit = 1.0f;
};

template <>
struct TmFieldTable<TmLinearUnit> {
    using C = TmLinearUnit;
    static constexpr std::tuple kFields{
        TmComponentField("label", &C::label),
        TmComponentField("centimetersPerUnit", &C::centimetersPerUnit),
    };
};
