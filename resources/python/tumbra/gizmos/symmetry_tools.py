"""The symmetry settings of the gizmos' sidebars, written straight into the
registry-context object "Symmetry" (no operator, no undo)."""

import tumbrac as tm

from shared import px
from tumbra import icons, layout

Axis = tm.SymmetryAxis
AXES = [Axis.kWorldX, Axis.kWorldY, Axis.kWorldZ, Axis.kOriginX, Axis.kOriginY, Axis.kOriginZ]
AXIS_NAMES = ["World X", "World Y", "World Z", "Local X", "Local Y", "Local Z"]


def symmetry():
    return tm.registry.ctx("Symmetry")


class SymmetryTools(tm.widgets.Widget):
    """The symmetry switch, its axis and its search radius."""

    def __init__(self, parent):
        super().__init__(parent)
        self.setGap(px(2))
        row = tm.layout.Node(self)
        row.setFlexDirection(tm.layout.FlexDirection.Row)
        row.setAlignItems(tm.layout.Align.Center)
        self.label = tm.widgets.Text(row, "Symmetry")
        self.label.setFlexGrow(1)
        self.row = row
        self.enabled = tm.widgets.CheckButton(row, icons.Mirror, px(20))
        self.axis = tm.widgets.SliderEnum(self, "Symmetry Axis", [int(axis) for axis in AXES], AXIS_NAMES)
        self.radius = tm.widgets.SliderScalar(self, "Search Radius", 0.0, 10.0)

    def draw(self):
        super().draw()
        settings = symmetry()
        self.label.draw()
        if self.enabled.draw(settings.enabled):
            settings.enabled = not settings.enabled
        if self.enabled.isHovered():
            layout.set_tooltip("Enable symmetry")
        axis = self.axis.draw(int(settings.axis), settings.enabled)
        if axis.edited and settings.enabled:
            settings.axis = Axis(axis.value)
        if self.axis.isHovered():
            layout.set_tooltip("Axis to look for a mirrored selection")
        radius = self.radius.draw(settings.radius, settings.enabled)
        if radius.edited and settings.enabled:
            settings.radius = radius.value
        if self.radius.isHovered():
            layout.set_tooltip("How close the mirrored side needs to be")
