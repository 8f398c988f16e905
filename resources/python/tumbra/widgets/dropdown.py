"""An entry of a dropdown list."""

import tumbrac as tm

from shared import px
from tumbra.widgets.placement import centre_children
from tumbra.widgets.text_drawing import shown, size_to_text


class Dropdown(tm.widgets.Widget):
    def __init__(self, parent, label):
        super().__init__(parent)
        self.setFlexGrow(1)
        centre_children(self)
        self.setPadding(px(5))
        self._label = shown(label)
        self._inner = tm.layout.Node(self)
        size_to_text(self._inner, self._label)

    def draw(self, active=False):
        """True when clicked with the left button."""
        super().draw()
        drawlist = self.getDrawList()
        drawlist.AddText(self._inner.getTopLeft(), 0xFFFFFFFF, self._label)
        hovered = self.isHovered()
        if active or hovered:
            drawlist.AddRectFilled(self.getTopLeft(), self.getBottomRight(), 0x22FFFFFF)
        return hovered and self.isClicked(0)
