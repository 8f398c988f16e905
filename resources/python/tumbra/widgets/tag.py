"""Small rounded labels, alone or in a row."""

import tumbrac as tm

from shared import px
from tumbra.widgets.placement import centre_children, row
from tumbra.widgets.text_drawing import size_to_text


class Tag(tm.widgets.Widget):
    def __init__(self, parent, label):
        super().__init__(parent)
        self.setHeight(px(18))
        self.setPadding(px(4), edge=tm.layout.Edge.Left)
        self.setPadding(px(4), edge=tm.layout.Edge.Right)
        centre_children(self)
        self._label = label
        self._inner = tm.layout.Node(self)
        size_to_text(self._inner, label)

    def draw(self, dimmed=False):
        box, text = (0x80CCCCCC, 0x80000000) if dimmed else (0xFFCCCCCC, 0xFF000000)
        drawlist = self.getDrawList()
        drawlist.AddRectFilled(self.getTopLeft(), self.getBottomRight(), box, px(3))
        drawlist.AddText(self._inner.getTopLeft(), text, self._label)


class TagGroup(tm.widgets.Widget):
    def __init__(self, parent, labels):
        super().__init__(parent)
        row(self)
        self.setGap(px(4))
        self.setJustifyContent(tm.layout.Justify.FlexEnd)
        self._tags = [Tag(self, label) for label in labels]

    def draw(self, dimmed=False):
        for tag in self._tags:
            tag.draw(dimmed)
