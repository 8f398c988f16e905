"""A label in the large bold font."""

import tumbrac as tm

from tumbra.widgets.text_drawing import elided, font, left_inset, text_vcentred


class TextLarge(tm.widgets.Widget):
    def __init__(self, parent, width=60):
        super().__init__(parent)
        self.setMinWidth(width)

    def draw(self, label, color=0xFFFFFFFF):
        with font("OpenSansBoldLarge"):
            text_vcentred(self.getDrawList(), left_inset(self), self, elided(label), color)
