#pragma once

#include "widgets/toolkit/widget.h"

namespace UI {

/// One icon of the interface's atlases over the node, tinted. Places no
/// interactive item.
class TM_API IconWidget : public TmWidget {
public:
    /// Width and height `size`, not scaled by px.
    IconWidget(Yoga::Node* parent, int icon, double size, unsigned int tint);

    void setIcon(int icon) { icon_ = icon; }

    /// From the double-resolution atlas when wider than px(20).
    void draw() override;

private:
    int icon_ = 0;
    unsigned int tint_ = 0;
};

}  // namespace UI
