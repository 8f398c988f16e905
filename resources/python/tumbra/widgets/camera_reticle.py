"""The gate mask: darkens the viewport outside the output's aspect ratio."""

import imgui
import tumbrac as tm
from imgui import ImVec2

from shared import px

Edge = tm.layout.Edge
host = tm.host.getInterface()


class GateMask(tm.widgets.Widget):
    def __init__(self, parent):
        super().__init__(parent)
        # Option changes find the mask by this name.
        self.setName("gateMask")
        self.setPositionType(tm.layout.Position.Absolute)
        for edge in (Edge.Left, Edge.Top, Edge.Right, Edge.Bottom):
            self.setPosition(0, edge=edge)
        self.setAlignItems(tm.layout.Align.Center)
        self.setJustifyContent(tm.layout.Justify.Center)
        self.mask = tm.layout.Node(self)
        self.mask.setWidthPercent(60)
        self._color = 0xAA000000

    def update(self):
        width = max(1, host.getIntegerOption("outputResolutionWidth"))
        height = max(1, host.getIntegerOption("outputResolutionHeight"))
        self.mask.setAspectRatio(width / height)

    def set_color(self, color):
        self._color = color

    def set_opacity(self, opacity):
        self._color = (self._color & 0x00FFFFFF) | (int(opacity * 255) << 24)

    def draw(self):
        top_left, bottom_right = self.getTopLeft(), self.getBottomRight()
        inner_top_left, inner_bottom_right = self.mask.getTopLeft(), self.mask.getBottomRight()
        left, top = inner_top_left.x, inner_top_left.y
        right, bottom = inner_bottom_right.x, inner_bottom_right.y
        drawlist = self.getDrawList()
        imgui.PushClipRect(top_left, bottom_right, True)
        for corner, opposite in (
                ((top_left.x, top_left.y), (left, bottom_right.y)),
                ((left, top_left.y), (right, top)),
                ((right, top_left.y), (bottom_right.x, bottom_right.y)),
                ((left, bottom), (right, bottom_right.y))):
            drawlist.AddRectFilled(ImVec2(*corner), ImVec2(*opposite), self._color)
        drawlist.AddRect(inner_top_left, inner_bottom_right, 0xFFFFFFFF, thickness=px(3))
        imgui.PopClipRect()
