#pragma once

#include "widgets/toolkit/color_picker.h"

namespace Tumbra::Bindings::widgets {

/// The colour picker's record under a class of its own: the toolkit's
/// picker and popup share one record type, Python has a class for each.
struct ColorPickerRv : UI::ColorPicker::ReturnValue {};

}  // namespace Tumbra::Bindings::widgets
