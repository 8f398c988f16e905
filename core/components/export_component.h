#pragma once

#include "core/components/field_table.h"

/// Whether the entity goes into the scene file; from "export".
struct TmExportComponent {
    bool value = true;
};

template <>
struct TmFieldTable<TmExportComponent> {
    using C = TmExportComponent;
    static constexpr std::tuple kFields{
        TmComponentField("value", &C::value),
    };
};
