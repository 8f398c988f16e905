#pragma once

#include "core/components/field_table.h"
#include "core/shared/color.h"

/// An entity's colour and its four further shades.
struct TmColorComponent {
    TmColor value{0.5f, 0.5f, 0.5f, 1.0f};
    TmColor color1{0.5f, 0.5f, 0.5f, 1.0f};
    TmColor color2{0.5f, 0.5f, 0.5f, 1.0f};
    TmColor color3{0.0f, 0.0f, 0.0f, 1.0f};
    TmColor color4{0.5f, 0.5f, 0.5f, 1.0f};
};

template <>
struct TmFieldTable<TmColorComponent> {
    using C = TmColorComponent;
    static constexpr std::tuple kFields{
        TmComponentField("value", &C::value),
        TmComponentField("color1", &C::color1).unsaved(),
        TmComponentField("color2", &C::color2).unsaved(),
        TmComponentField("color3", &C::color3).unsaved(),
        TmComponentField("color4", &C::color4).unsaved(),
    };
};
