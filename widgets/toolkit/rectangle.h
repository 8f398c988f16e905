#pragma once

#include "widgets/toolkit/widget.h"

namespace UI {

/// A filled and stroked box over the node; both colours transparent until
/// set. Places no interactive item.
class TM_API Rectangle : public TmWidget {
public:
    using TmWidget::TmWidget;

    void setOverrideFillColor(unsigned int color) { fill_ = color; }
    void setOverrideStrokeColor(unsigned int color) { stroke_ = color; }

    /// The fill, then a stroke of thickness 1 without rounding.
    void draw() override;

private:
    unsigned int fill_ = 0;
    unsigned int stroke_ = 0;
};

}  // namespace UI
