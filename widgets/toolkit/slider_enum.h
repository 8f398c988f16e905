#pragma once

#include <string>
#include <vector>

#include "widgets/toolkit/widget.h"

namespace UI {

/// A choice among named values (ascending) by dragging across the names.
class TM_API SliderEnum : public TmWidget {
public:
    struct ReturnValue {
        short value = 0;
        short clickValue = 0;
        bool edited = false;   ///< a drag ended this frame on another value
        bool editing = false;  ///< held
    };

    /// Minimum height px(20), minimum width px(100), padding px(5).
    SliderEnum(Yoga::Node* parent, const std::string& label, const std::vector<short>& values,
               const std::vector<std::string>& names);

    /// Interactive only with more than one name. Throws std::out_of_range
    /// without names, or when the shown name has no value.
    ReturnValue draw(short value, bool editable);
    using TmWidget::draw;

    std::string label;
    std::vector<short> values;
    std::vector<std::string> names;

private:
    short clickValue_ = 0;

    /// The index of the entry nearest to the value (the upper on a tie).
    std::size_t nearest(short value) const;
};

}  // namespace UI
