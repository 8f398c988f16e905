"""A choice slider: drag across it to pick one of a list of named values."""

import imgui
import tumbrac as tm

from tumbra.util import fit
from tumbra.widgets import slider_look
from tumbra.widgets.text_drawing import shown

# Per unique label: whether the slider was held the previous frame, and whether a drag changes it.
g_is_active = {}
g_is_manipulating = {}


def _check_items(items):
    assert isinstance(items, list), "%s was not a list" % (items,)
    assert items, "%s was empty" % (items,)
    for item in items:
        assert isinstance(item, tuple), "%s must be a tuple" % (item,)
        assert len(item) == 2, "len(%s) != 2" % (item,)
        value, name = item
        assert isinstance(value, int), "%s != int" % (value,)
        assert isinstance(name, str), "%s != str" % (name,)


class SliderEnum(tm.widgets.Widget):
    """Items are (int value, str name) pairs; the slider shows the name of the current one."""

    def __init__(self, parent, label, items):
        super().__init__(parent)
        _check_items(items)
        slider_look.set_up(self)
        self._label = label
        self._items = items
        self._values = [value for value, _name in items]
        self._id = "SliderEnum.%d" % self.getId()
        self._press_index = 0

    def unique_label(self):
        return self._id

    def draw(self, value, editable=True):
        super().draw()
        count = len(self._items)
        if imgui.GetIO().KeyAlt or count == 1:
            editable = False
        index = self._values.index(value)  # ValueError for a value that is not an item
        active, hovered = self.isActive(), self.isHovered()
        released = False
        if editable:
            if self.isActivated():
                self._press_index = index
            was_manipulating = g_is_manipulating.get(self._id, False)
            manipulating = slider_look.manipulating(was_manipulating, active, hovered)
            g_is_active[self._id] = active
            g_is_manipulating[self._id] = manipulating
            released = was_manipulating and not manipulating
            if manipulating or released:
                index = self._dragged(self._press_index)
        fill = handle = None
        if count > 1:
            width = self.getSize().x
            fill = fit(index, 0, count - 1, 0, width)
            handle = slider_look.handle_position(index, 0, count - 1, width)
        new_value, name = self._items[index]
        slider_look.draw(self, shown(self._label), name, editable, active, hovered, fill, handle)
        return released and new_value != value, new_value

    def _dragged(self, index):
        count = len(self._items)
        d = slider_look.drag_x()
        if imgui.GetIO().KeyShift:
            d *= 0.1
        moved = round(index + fit(d, 0, max(1.0, self.getSize().x), 0, count - 1))
        return min(max(moved, 0), count - 1)
