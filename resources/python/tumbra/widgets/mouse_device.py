"""A box that shows where the mouse is on the display and which button is down."""

import imgui
import tumbrac as tm
from imgui import ImVec2

from shared import px

LEFT, RIGHT, MIDDLE = 0, 1, 2
# Later entries win when several buttons are down.
BUTTON_COLORS = ((LEFT, 0xFF5555FF), (RIGHT, 0xFF55FF55), (MIDDLE, 0xFFFF5555))


class MouseDevice(tm.widgets.Widget):
    def __init__(self, parent):
        super().__init__(parent)
        self.setHeight(px(100))

    def draw(self):
        io = imgui.GetIO()
        drawlist, top_left, size = self.getDrawList(), self.getTopLeft(), self.getSize()
        drawlist.AddRectFilled(top_left, self.getBottomRight(), 0xFF111111)
        display = io.DisplaySize
        dot = ImVec2(top_left.x + io.MousePos.x / max(1.0, display.x) * size.x,
                     top_left.y + io.MousePos.y / max(1.0, display.y) * size.y)
        color, down = 0xFFFFFFFF, False
        for button, button_color in BUTTON_COLORS:
            if io.MouseDown[button]:
                color, down = button_color, True
        drawlist.AddCircleFilled(dot, px(3), color)
        if down:
            drawlist.AddCircle(dot, px(5), color)
