"""The angular limit gizmo's sidebar: the limits per axis, their stiffness and damping, each edit
written through "setAttr" on the gizmo's markers, and the symmetry settings."""

import math

import tumbrac as tm

from shared import px
from tumbra import icons, operator
from tumbra.gizmos.limit_frames import components
from tumbra.gizmos.symmetry_tools import SymmetryTools

Kind = tm.PropertyType
Vector = tm.types.Vector
Euler = tm.types.Euler

OPENED = math.radians(45)
LOCKED = math.radians(-1)
AXIS_ICONS = (icons.LimitX, icons.LimitY, icons.LimitZ)


def row(parent):
    node = tm.layout.Node(parent)
    node.setFlexDirection(tm.layout.FlexDirection.Row)
    node.setAlignItems(tm.layout.Align.Center)
    node.setGap(px(2))
    return node


class LimitTools(tm.widgets.Widget):
    """Limit, stiffness and damping editors of the gizmo's markers."""

    def __init__(self, parent, gizmo):
        super().__init__(parent)
        self.gizmo = gizmo
        self.setGap(px(2))
        self.axis_row = row(self)
        self.axis_label = tm.widgets.Text(self.axis_row, "Axis")
        self.axis_label.setFlexGrow(1)
        self.switches = [tm.widgets.CheckButton(self.axis_row, icon, px(20)) for icon in AXIS_ICONS]
        self.limit_rows = [row(self) for _axis in "XYZ"]
        self.limits = [tm.widgets.SliderScalar(node, "Limit %s" % axis, -1.0, 180.0, "{:.0f}°")
                       for node, axis in zip(self.limit_rows, "XYZ")]
        for slider in self.limits:
            slider.setFlexGrow(1)
        self.locks = [tm.widgets.CheckButton(node, icons.Locked, px(20)) for node in self.limit_rows]
        self.stiffness = tm.widgets.SliderScalar(self, "Stiffness", 0.0, 2.0)
        self.damping = tm.widgets.SliderScalar(self, "Damping", 0.0, 2.0)
        self.symmetry = SymmetryTools(self)

    def set_attr(self, name, value, kind):
        entities = self.gizmo.get_selection()
        assert entities, "Nothing selected, this is a bug"
        # The options by position: `name` would be taken for the operator's name.
        operator.execute("setAttr", name, value, kind, entities)

    def set_limit(self, limits, axis, value):
        """All three limits, with one replaced."""
        limits = list(limits)
        limits[axis] = value
        self.set_attr("limitRange", Euler(*limits), Kind.kAngular3)

    def draw(self, lead):
        super().draw()
        limits = components(lead["limitRange"])
        self.axis_label.draw()
        for axis, switch in enumerate(self.switches):
            if switch.draw(limits[axis] != 0):
                self.set_limit(limits, axis, 0.0 if limits[axis] != 0 else OPENED)
        for axis, (slider, lock) in enumerate(zip(self.limits, self.locks)):
            result = slider.draw(math.degrees(limits[axis]))
            if result.edited:
                self.set_limit(limits, axis, math.radians(round(result.value)))
            if lock.draw(limits[axis] < 0):
                self.set_limit(limits, axis, 0.0 if limits[axis] < 0 else LOCKED)
        for key, slider in (("limitStiffness", self.stiffness), ("limitDampingRatio", self.damping)):
            result = slider.draw(lead[key])
            if result.edited:
                self.set_attr(key, result.value, Kind.kScalar)
        self.symmetry.draw()
