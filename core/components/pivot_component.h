#pragma once

#include "core/components/field_table.h"
#include "core/math/types.h"

/// A marker's pivot, its "rotatePivot" and "rotatePivotTranslate" times its
/// scale, component by component.
struct TmPivotComponent {
    Tumbra::Math::Vector3d rotatePivot{0.0};
    Tumbra::Math::Vector3d rotatePivotTranslate{0.0};
};

template <>
struct TmFieldTable<TmPivotComponent> {
    using C = TmPivotComponent;
    static constexpr std::tuple kFields{
        TmComponentField("rotatePivot", &C::rotatePivot).readOnly(),
        TmComponentField("rotatePivotTranslate", &C::rotatePivotTranslate).readOnly(),
    };
};
