#pragma once

#include "widgets/toolkit/numeric_slider.h"

namespace UI {

/// The scalar slider over a double; typing edits a single-precision float.
class TM_API SliderScalar : public NumericSlider<double> {
public:
    using NumericSlider<double>::NumericSlider;

    void updateFmt(const std::string& format) { fmt = format; }
};

}  // namespace UI
