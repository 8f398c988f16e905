#pragma once

#include <pybind11/pybind11.h>

#include "widgets/toolkit/widget.h"

namespace Tumbra::Bindings::widgets {

/// The widget base for Python subclasses: each of the ten interaction hooks
/// calls the subclass's method of that name when it defines one (its result
/// ignored, its exception raised out of the draw that fired it), else the
/// base's, which does nothing. draw and the activation queries are not
/// routed. Called with the interpreter lock held, from the host's thread.
class PyTmWidget : public UI::TmWidget {
public:
    using UI::TmWidget::TmWidget;

    void onClicked(int button) override;
    void onDoubleClicked(int button) override;
    void onEntered() override;
    void onExited() override;
    void onHovered() override;
    void onActivated() override;
    void onDeactivated() override;
    void onResized(ImVec2 size) override;
    void onMoved(ImVec2 topLeft) override;
    /// The rectangle reaches Python as a Rect2D.
    void onGeometryChanged(ImRect rect) override;
};

}  // namespace Tumbra::Bindings::widgets
