#pragma once

#include <cstdint>

#include "core/components/field_table.h"
#include "core/shared/color.h"

/// How the renderer draws an entity; the fields past `displayType` belong to
/// the renderer.
struct TmDrawableComponent {
    std::int16_t reserved = 0;
    bool flag = false;
    /// -1 Off, 0 Default, 1 Wire, 2 Constant, 3 Shaded, 4 Mass, 5 Friction,
    /// 6 Restitution, 7 Velocity, 8 Contacts.
    std::int16_t displayType = 3;
    double drawScale = 1.0;
    bool visible = true;
    TmColor color{0.056f, 1.0f, 0.366f, 1.0f};
};

template <>
struct TmFieldTable<TmDrawableComponent> {
    using C = TmDrawableComponent;
    static constexpr std::tuple kFields{
        TmComponentField("displayType", &C::displayType),
        TmComponentField("flag", &C::flag).unsaved(),
        TmComponentField("drawScale", &C::drawScale).unsaved(),
        TmComponentField("visible", &C::visible).unsaved(),
        TmComponentField("color", &C::color).unsaved(),
    };
};
