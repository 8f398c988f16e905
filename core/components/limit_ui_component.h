#pragma once

#include "core/components/field_table.h"
#include "core/shared/color.h"

namespace Tumbra {

/// The two colours of a marker's limit gizmo.
struct TmLimitUIComponent {
    TmColor color0{0.0f, 1.0f, 0.0f, 1.0f};
    TmColor color1{1.0f, 0.0f, 0.0f, 1.0f};
};

}  // namespace Tumbra

template <>
struct TmFieldTable<Tumbra::TmLimitUIComponent> {
    using C = Tumbra::TmLimitUIComponent;
    static constexpr std::tuple kFields{
        TmComponentField("color0", &C::color0),
        TmComponentField("color1", &C::color1),
    };
};
