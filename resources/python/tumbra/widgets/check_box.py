"""A square check box."""

import tumbrac as tm

from shared import px
from tumbra import icons
from tumbra.widgets import AddImage


class CheckBox(tm.widgets.Widget):
    def __init__(self, parent):
        super().__init__(parent)
        self.setWidth(px(16))
        self.setHeight(px(16))

    def draw(self, active=False):
        """True when clicked with the left button."""
        super().draw()
        hovered = self.isHovered()
        drawlist, top_left, bottom_right = self.getDrawList(), self.getTopLeft(), self.getBottomRight()
        drawlist.AddRectFilled(top_left, bottom_right, 0xFF444444 if hovered else 0xFF555555, px(3))
        drawlist.AddRect(top_left, bottom_right, 0xFF777777 if hovered else 0xFF888888, px(3),
                         thickness=2.5)
        if active:
            AddImage(drawlist, icons.Checked, top_left, bottom_right)
        return hovered and self.isClicked(0)
