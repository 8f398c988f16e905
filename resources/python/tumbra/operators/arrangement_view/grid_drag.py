"""What the grid navigation operators share: their panel and the press they measure from."""

import imgui

from tumbra import layout
from tumbra.operator import Operator, StringOption


def panel_option():
    return StringOption("panel", required=True)


def mouse():
    return imgui.GetMousePos()


class GridDrag(Operator):
    """Runs modal over the grid panel of the option `panel`; cancelled when it does not exist."""

    is_global = True
    drag_threshold = 0

    def execute(self, context):
        try:
            self.grid = layout.find(self.parse_options()["panel"])
        except KeyError:
            return self.Cancelled
        self.press = mouse()
        return self.RunningModal

    def on_press(self, context, event):
        self.press = mouse()
        self.pressed()
        return self.RunningModal

    def pressed(self):
        pass

    def moved(self):
        """The mouse's movement since the press."""
        now = mouse()
        return now.x - self.press.x, now.y - self.press.y

    def relative(self, point):
        """A point relative to the panel's top left."""
        corner = self.grid.get_top_left()
        return point.x - corner.x, point.y - corner.y

    def on_drag_begin(self, context, event):
        self.step(event)

    def on_drag(self, context, event):
        self.step(event)

    def on_tick(self, context, event):
        if self.is_dragging:
            self.step(event)

    def step(self, event):
        pass
