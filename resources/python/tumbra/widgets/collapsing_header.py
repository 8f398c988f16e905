"""The clickable header of a section that opens and closes."""

import tumbrac as tm
from imgui import ImVec2

from shared import px
from tumbra.widgets.placement import row
from tumbra import icons
from tumbra.widgets import AddImageLarge
from tumbra.widgets.text_drawing import elided, font, left_inset, text_vcentred


class CollapsingHeader(tm.widgets.Widget):
    def __init__(self, parent, label):
        super().__init__(parent)
        row(self)
        self.setMinHeight(px(24))
        self._label = elided(label)
        self._arrow = tm.layout.Node(self)
        self._arrow.setWidth(px(25))
        self._label_node = tm.layout.Node(self)
        self._label_node.setFlexGrow(1)

    def draw(self, opened=False):
        """Whether the header was clicked."""
        area = tm.widgets.MouseArea(self)
        background = 0xFF333333
        if area.isActive():
            background = 0xFF666666
        elif area.isHovered():
            background = 0xFF555555
        drawlist, top_left, bottom_right = self.getDrawList(), self.getTopLeft(), self.getBottomRight()
        drawlist.AddRectFilled(top_left, bottom_right, background)
        top_right, bottom_left = ImVec2(bottom_right.x, top_left.y), ImVec2(top_left.x, bottom_right.y)
        drawlist.AddLine(top_left, bottom_left, 0xFF555555)
        drawlist.AddLine(top_left, top_right, 0xFF555555)
        drawlist.AddLine(top_right, bottom_right, 0xFF222222)
        drawlist.AddLine(bottom_left, bottom_right, 0xFF222222, px(5))
        with font("OpenSansBold"):
            text_vcentred(drawlist, left_inset(self._label_node), self._label_node, self._label,
                          0xFFFFFFFF)
        icon = icons.ArrowDown if opened else icons.ArrowRight
        AddImageLarge(drawlist, icon, self._arrow.getTopLeft(), self._arrow.getBottomRight())
        return area.isClicked(0)
