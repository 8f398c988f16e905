"""The gate mask: darkens the viewport outside the output's aspect ratio."""

import imgui
import tumbrac as tm
from imgui import ImVec2

from shared import px
from tumbra.widgets.color_alpha import with_alpha
from tumbra.widgets.placement import ALL_EDGES, centre_children, pin

host = tm.host.getInterface()


class GateMask(tm.widgets.Widget):
    def __init__(self, parent):
        super().__init__(parent)
        # Option changes find the mask by this name.
        self.setName("gateMask")
        pin(self, *ALL_EDGES)
        centre_children(self)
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
        self._color = with_alpha(self._color, opacity)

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
