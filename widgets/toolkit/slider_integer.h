#pragma once

#include "widgets/toolkit/numeric_slider.h"

namespace UI {

/// The integer slider: a drag moves by whole steps (truncated toward zero);
/// typing edits a 32-bit integer.
class TM_API SliderInteger : public NumericSlider<int> {
public:
    using NumericSlider<int>::NumericSlider;
};

}  // namespace UI
