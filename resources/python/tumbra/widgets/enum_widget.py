"""Rows of buttons that pick one value of an enumeration."""

import dataclasses

import tumbrac as tm

from shared import px
from tumbra.widgets.placement import row
from tumbra.types import EnumItem
from tumbra.widgets.text import Text
from tumbra.widgets.text_button import TextButton


@dataclasses.dataclass
class EnumWidgetOut:
    edited: bool = False
    value: int = -1
    tooltip: str = ""


class EnumWidget(tm.widgets.Widget):
    """One icon button per item."""

    def __init__(self, parent, items):
        super().__init__(parent)
        row(self)
        self._buttons = []
        for item in items:
            button = tm.widgets.CheckButton(self, item.icon, px(13))
            button.setTooltip(item.tooltip)
            self._buttons.append(button)
        self._hovered = False

    def draw(self, index):
        """(changed, the index clicked); the index given when nothing was clicked."""
        changed, changed_index = False, index
        self._hovered = False
        for position, button in enumerate(self._buttons):
            if button.draw(position == index):
                changed, changed_index = True, position
            if button.isHovered():
                self._hovered = True
                self.setTooltip(button.getTooltip())
        return changed, changed_index

    def is_hovered(self):
        return self._hovered


class EnumTextWidget(tm.widgets.Widget):
    """One text button per option, the current one toggled."""

    def __init__(self, parent, options):
        super().__init__(parent)
        row(self)
        self.setFlexGrow(1)
        self.setGap(px(2))
        self._cells = []
        self._buttons = []
        for option in options:
            cell = tm.layout.Node(self)
            button = TextButton(cell, width=100)
            button.setFlexGrow(1)
            button.setMinWidth(px(144))
            button.setMinHeight(px(20))
            button.setTooltip(option)
            self._cells.append(cell)
            self._buttons.append((option, button))

    def draw(self, option):
        """(changed, the option clicked); the option given when nothing was clicked."""
        super().draw()
        changed, changed_label = False, option
        for label, button in self._buttons:
            if button.draw(label, toggled=label == option):
                changed, changed_label = True, label
        return changed, changed_label


class EnumWithLabelWidget(tm.widgets.Widget):
    """A box with the current item's label above a wrapping row of icon buttons."""

    def __init__(self, parent, items, small=True):
        super().__init__(parent)
        for item in items:
            assert isinstance(item, EnumItem), "%r is not an enumeration item" % (item,)
        self._items = list(items)
        self.setPadding(px(2))
        self._header = tm.layout.Node(self)
        self._header.setPadding(px(2))
        self._label = Text(self._header, "")
        self._label.setWidthPercent(100)
        self._body = tm.layout.Node(self)
        row(self._body)
        self._body.setFlexWrap(tm.layout.Wrap.Wrap)
        size = 20 if small else 24
        self._buttons = [tm.widgets.CheckButton(self._body, item.icon, size) for item in items]
        self._hovered = False

    def draw(self, index):
        drawlist = self.getDrawList()
        drawlist.AddRectFilled(self.getTopLeft(), self.getBottomRight(), 0xFF111111)
        drawlist.AddRect(self.getTopLeft(), self.getBottomRight(), 0xFF000000)
        out = EnumWidgetOut()
        self._hovered = False
        for position, button in enumerate(self._buttons):
            if button.draw(position == index):
                out.edited, out.value = True, position
            if button.isHovered():
                self._hovered = True
                out.tooltip = self._items[position].tooltip
        self._label.draw(self._title(index))
        return out

    def _title(self, index):
        if not 0 <= index < len(self._items):
            return ""
        item = self._items[index]
        return item.label or item.name

    def isHovered(self):
        return self._hovered
