#pragma once

#include "core/components/field_table.h"
#include "core/math/types.h"

/// An entity's scale. `value` is the scale of its input matrix; the marker's
/// scale handler derives `absolute` (each |value| at least 0.0001) and
/// `matrix` (diag(value, 1)) from it.
struct TmScaleComponent {
    Tumbra::Math::Vector3d value{1.0};
    Tumbra::Math::Vector3d absolute{1.0};
    Tumbra::Math::Matrix4d matrix{1.0};
};

template <>
struct TmFieldTable<TmScaleComponent> {
    using C = TmScaleComponent;
    static constexpr std::tuple kFields{
        TmComponentField("value", &C::value),
        TmComponentField("absolute", &C::absolute).readOnly(),
        TmComponentField("matrix", &C::matrix).readOnly().unsaved(),
    };
};
