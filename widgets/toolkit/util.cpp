#include "widgets/toolkit/util.h"

#include "core/shared/color.h"
#include "render/util2d/px.h"

namespace UI::Util {

float px(unsigned int value) {
    return Tumbra::Util2D::px(value);
}

float px(int value) {
    return Tumbra::Util2D::px(value);
}

float px(float value) {
    return Tumbra::Util2D::px(value);
}

float px(double value) {
    return Tumbra::Util2D::px(value);
}

unsigned int darken(unsigned int color, float amount) {
    TmColorHsv hsv = TmColor::fromHex(color).toHsv();
    hsv.value -= amount;
    // fromHsv gives alpha 1: the result is opaque whatever came in.
    return TmColor::fromHsv(hsv).toHex();
}

unsigned int lighten(unsigned int color, float amount) {
    return darken(color, -amount);
}

std::string fmtToC(const std::string& fmt) {
    if (fmt.empty() || fmt.front() != '{' || fmt.back() != '}') return fmt;
    const std::size_t colon = fmt.find(':');
    if (colon == std::string::npos) return fmt;
    return "%" + fmt.substr(colon + 1, fmt.size() - colon - 2);
}

}  // namespace UI::Util
