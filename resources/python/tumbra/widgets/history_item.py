"""A row of the undo history: undoable and cursor markers beside the label."""

import imgui
import tumbrac as tm

from shared import px
from tumbra.widgets.placement import row
from tumbra.widgets.text_drawing import left_inset, text_vcentred

MARKER_OFF = 0xFF111111


class HistoryItem(tm.widgets.Widget):
    def __init__(self, parent):
        super().__init__(parent)
        row(self)
        self.setAlignItems(tm.layout.Align.Center)
        self.setMinHeight(px(20))
        self._undoable = self._marker()
        self._cursor = self._marker()
        self._body = tm.layout.Node(self)
        self._body.setPadding(px(5))
        self._body.setFlexGrow(1)
        self._label = tm.layout.Node(self._body)
        self._label.setHeight(imgui.GetFontSize())

    def _marker(self):
        # Stretched over the row's height: centred items would get none.
        marker = tm.layout.Node(self)
        marker.setMinWidth(px(5))
        marker.setAlignSelf(tm.layout.Align.Stretch)
        return marker

    def draw(self, label, cursor=False, undoable=True):
        assert self.getChildCount() == 3, "%s did not have 3 children" % self
        tm.widgets.MouseArea(self)
        drawlist = self.getDrawList()
        drawlist.AddRectFilled(self.getTopLeft(), self.getBottomRight(), 0xFF222222)
        drawlist.AddRect(self.getTopLeft(), self.getBottomRight(), 0xFF000000)
        for node, color in ((self._undoable, 0xFFEE7777 if undoable else MARKER_OFF),
                            (self._cursor, 0xFF00FFFF if cursor else MARKER_OFF)):
            drawlist.AddRectFilled(node.getTopLeft(), node.getBottomRight(), color)
        text_vcentred(drawlist, left_inset(self._label), self._label, label, 0xFFEEEEEE)
