"""An entry of a file list: a rounded box with the name and a dot."""

import tumbrac as tm
from imgui import ImVec2

from shared import px
from tumbra.widgets.text_drawing import left_inset, text_vcentred

DOT = 0xFF2266AA


class File(tm.widgets.Widget):
    def __init__(self, parent):
        super().__init__(parent)
        self.setWidth(px(130))
        self.setPadding(px(9))

    def draw(self, label, current=False):
        """True when clicked with the left button."""
        area = tm.widgets.MouseArea(self)
        hovered = area.isHovered()
        drawlist, top_left, bottom_right = self.getDrawList(), self.getTopLeft(), self.getBottomRight()
        drawlist.AddRectFilled(top_left, bottom_right, 0xFF555555 if hovered or current else 0xFF222222,
                               100)
        text_vcentred(drawlist, left_inset(self), self, label, 0xFFFFFFFF)
        right = bottom_right.x - self.getPadding(tm.layout.Edge.Right)
        drawlist.AddCircleFilled(ImVec2(right, top_left.y + self.getSize().y / 2), px(5), DOT)
        return hovered and area.isClicked(0)
