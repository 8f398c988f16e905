"""A label beside a read-only value box."""

import numbers

import imgui
import tumbrac as tm

from shared import px
from tumbra.widgets.placement import row
from tumbra.widgets.text_drawing import left_inset, text_vcentred


class TextField(tm.widgets.Widget):
    def __init__(self, parent, label_width=60, value_width=60):
        super().__init__(parent)
        row(self)
        self.setMinHeight(px(20))
        self.setGap(px(5))
        self._label = tm.layout.Node(self)
        self._label.setPadding(px(5))
        self._label.setMinWidth(label_width)
        self._value = tm.layout.Node(self)
        self._value.setPadding(px(5))
        self._value.setFlexGrow(1)
        if isinstance(value_width, numbers.Number):
            self._value.setMinWidth(value_width)

    def draw(self, label, text):
        assert self.getChildCount() == 2, "%s did not have 2 children" % self
        area = tm.widgets.MouseArea(self)
        lit = area.isHovered() or area.isActive()
        drawlist = self.getDrawList()
        value_top_left, value_bottom_right = self._value.getTopLeft(), self._value.getBottomRight()
        fill = imgui.GetColorU32(imgui.ImGuiCol_ButtonHovered if lit else imgui.ImGuiCol_Button)
        drawlist.AddRectFilled(value_top_left, value_bottom_right, fill)
        color = imgui.GetColorU32(imgui.ImGuiCol_Text)
        text_vcentred(drawlist, left_inset(self._label), self._label, label, color)
        drawlist.PushClipRect(value_top_left, value_bottom_right, True)
        text_vcentred(drawlist, left_inset(self._value), self._value, text, color)
        drawlist.PopClipRect()
        drawlist.AddRect(value_top_left, self.getBottomRight(), 0xFF000000)
