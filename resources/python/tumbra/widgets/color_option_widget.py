"""A colour edited as three sliders for red, green and blue."""

import dataclasses

import tumbrac as tm

from tumbra.widgets.three_sliders import ThreeSliders


@dataclasses.dataclass
class ColorReturnValue:
    edited: bool = False
    editing: bool = False
    value: tm.types.Color = None


class ColorOptionWidget(ThreeSliders):
    def __init__(self, parent, label, viewport):
        super().__init__(parent, label, ("R", "G", "B"), (0.0,) * 3, (1.0,) * 3)
        self._viewport = viewport

    def draw(self, value):
        """The colour, opaque, from the sliders while they edit it."""
        edited, editing, (r, g, b) = self.draw_sliders((value.r, value.g, value.b))
        if edited or editing:
            value = tm.types.Color(r, g, b, 1.0)
        return ColorReturnValue(edited, editing, value)
