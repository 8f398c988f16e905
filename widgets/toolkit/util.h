#pragma once

#include <string>

#include "core/export.h"

// Small helpers of the widget toolkit. Colours are packed 0xAABBGGRR (red in
// the lowest byte).
namespace UI::Util {

/// A length in logical pixels in screen pixels: times the application's dpi
/// scale and resolution scale (Tumbra::Util2D::px; the registry context must
/// hold TmApplicationStateComponent).
TM_API float px(unsigned int value);
TM_API float px(int value);
TM_API float px(float value);
TM_API float px(double value);

/// The colour with its HSV value lowered by `amount` (an absolute step on
/// the 0 to 1 scale, not a factor); hue and saturation stay, the result is
/// opaque.
TM_API unsigned int darken(unsigned int color, float amount);
/// darken(color, -amount).
TM_API unsigned int lighten(unsigned int color, float amount);

/// A brace format ("{:.2f}") as a printf format ("%.2f"); any other text,
/// and a brace format without ":" ("{}"), unchanged.
TM_API std::string fmtToC(const std::string& fmt);

}  // namespace UI::Util
