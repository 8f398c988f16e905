"""A one-line text label that elides its start when its node is too narrow."""

import imgui
import tumbrac as tm

from shared import px
from tumbra.widgets.text_drawing import ELIDE, left_inset, text_vcentred


class Text(tm.widgets.Widget):
    def __init__(self, parent, text, color=0xFFFFFFFF):
        super().__init__(parent)
        self._text = text
        self._color = color
        extent = imgui.CalcTextSize(text)
        self.setMinHeight(extent.y)
        self.setWidth(extent.x)

    def draw(self, text=None, elide=ELIDE):
        text = self._text if text is None else text
        if self.getSize().x < imgui.CalcTextSize(text).x - px(10):
            text = ".." + text[-elide:]
        text_vcentred(self.getDrawList(), left_inset(self), self, text, self._color)
