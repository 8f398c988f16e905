#pragma once

#include "core/components/field_table.h"
#include "core/math/types.h"

/// A marker's origin matrix, from its "originMatrix".
struct TmOriginComponent {
    Tumbra::Math::Matrix4d matrix{1.0};
};

template <>
struct TmFieldTable<TmOriginComponent> {
    using C = TmOriginComponent;
    static constexpr std::tuple kFields{
        TmComponentField("matrix", &C::matrix),
    };
};
