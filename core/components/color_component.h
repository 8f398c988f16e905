#pragma once

#include "core/shared/color.h"

/// An entity's colour and its four further shades.
struct TmColorComponent {
    TmColor value{0.5f, 0.5f, 0.5f, 1.0f};
    TmColor color1{0.5f, 0.5f, 0.5f, 1.0f};
    TmColor color2{0.5f, 0.5f, 0.5f, 1.0f};
    TmColor color3{0.0f, 0.0f, 0.0f, 1.0f};
    TmColor color4{0.5f, 0.5f, 0.5f, 1.0f};
};
