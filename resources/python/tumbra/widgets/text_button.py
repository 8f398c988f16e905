"""Flat buttons with a centred label, and the colour shading they use."""

import tumbrac as tm
from imgui import ImVec2

from shared import px
from tumbra.widgets.placement import centre_children
from tumbra.util import darken
from tumbra.widgets.text_drawing import shown, size_to_text, text_centred

__all__ = ["TextButton", "TextButton2", "darken"]

DEFAULT_COLOR = 0xFF222222


def paint(drawlist, node, label_node, label, color, toggled, hovered, active):
    """A button over `node` with `label` centred on `label_node`. Without a colour no
    background is drawn, but the state overlays are, in the default colour."""
    top_left, bottom_right = node.getTopLeft(), node.getBottomRight()
    if not color:
        color = DEFAULT_COLOR
    else:
        drawlist.AddRectFilled(top_left, bottom_right, darken(color, -0.1) if hovered else color)
        drawlist.AddRect(top_left, bottom_right, darken(color))
        top_right = ImVec2(bottom_right.x, top_left.y)
        bottom_left = ImVec2(top_left.x, bottom_right.y)
        drawlist.AddLine(top_left, top_right, darken(color, -0.1))
        drawlist.AddLine(top_left, bottom_left, darken(color, -0.05))
    if toggled:
        drawlist.AddRectFilled(top_left, bottom_right, darken(color, 0.05))
    if active:
        drawlist.AddRectFilled(top_left, bottom_right, darken(color, -0.1))
    elif hovered:
        drawlist.AddRectFilled(top_left, bottom_right, color)
    text_centred(drawlist, label_node, label, 0xFFFFFFFF)


class TextButton(tm.widgets.Widget):
    def __init__(self, parent, width=20):
        super().__init__(parent)
        self.setWidth(px(width))

    def draw(self, label="", color=DEFAULT_COLOR, toggled=False):
        """True when clicked with the left button."""
        area = tm.widgets.MouseArea(self)
        hovered, active = area.isHovered(), area.isActive()
        clicked = hovered and area.isClicked(0)
        paint(self.getDrawList(), self, self, shown(label), color, toggled, hovered, active)
        return clicked


class TextButton2(tm.widgets.Widget):
    """A button sized to its text plus padding."""

    def __init__(self, parent, text, color=DEFAULT_COLOR):
        super().__init__(parent)
        centre_children(self)
        self.setPadding(px(5))
        self._inner = tm.layout.Node(self)
        self._color = color
        self.setText(text)

    def setText(self, text):
        self._text = text
        size_to_text(self._inner, shown(text))

    def setColor(self, color):
        self._color = color

    def draw(self, toggled=False):
        super().draw()
        paint(self.getDrawList(), self, self._inner, shown(self._text), self._color, toggled,
              self.isHovered(), self.isActive())
        return self.isClicked()
