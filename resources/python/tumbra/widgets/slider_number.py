"""A number slider: drag to change the value, click to type it."""

import math

import imgui
import tumbrac as tm
from imgui import ImVec2

from shared import px
from tumbra.util import fit
from tumbra.widgets import slider_look
from tumbra.widgets.text_drawing import shown

POPUP_FLAGS = imgui.ImGuiWindowFlags_NoDecoration
INT_INPUT_FLAGS = imgui.ImGuiInputTextFlags_EnterReturnsTrue
FLOAT_INPUT_FLAGS = imgui.ImGuiInputTextFlags_EnterReturnsTrue | imgui.ImGuiInputTextFlags_CharsDecimal


def _limit(value):
    """A limit that is None or NaN is no limit."""
    if value is None or (isinstance(value, float) and math.isnan(value)):
        return None
    return value


def _clamp(value, low, high):
    if low is not None:
        value = max(value, low)
    if high is not None:
        value = min(value, high)
    return value


class SliderNumber(tm.widgets.Widget):
    """A bool, integer or float: unbounded, or ranged between two limits."""

    def __init__(self, parent, label, min_val=None, max_val=None, fmt=None, editable=True):
        super().__init__(parent)
        slider_look.set_up(self)
        self._label = label
        self._min = _limit(min_val)
        self._max = _limit(max_val)
        self._fmt = fmt
        self._editable = editable
        self._was_active = False
        self._manipulating = False
        self._press_value = None
        self._id = "SliderNumber.%d" % self.getId()

    def popup_id(self):
        return self._id + ".popup"

    def input_id(self):
        return self._id + ".inputFloat"

    def format(self, value):
        if self._fmt is not None:
            return self._fmt % value
        if isinstance(value, bool):
            return "True" if value else "False"
        if isinstance(value, int):
            return "%d" % value
        return "%.2f" % value

    def _ranged(self, value):
        return (not isinstance(value, bool) and self._min is not None and self._max is not None
                and self._max - self._min > 0)

    def _dragged(self, value):
        """The value at the press moved by the drag since the press."""
        d = slider_look.drag_x()
        if imgui.GetIO().KeyShift:
            d *= 0.1
        width = max(1.0, self.getSize().x)
        if isinstance(value, bool) or self._ranged(value):
            low, high = (0, 1) if isinstance(value, bool) else (self._min, self._max)
            moved = value + d / width * (high - low)
            if isinstance(value, bool):
                return bool(moved)
            if isinstance(value, int):
                moved = round(moved)
            return _clamp(moved, self._min, self._max)
        base = 1.0 if abs(value) <= 0.01 else value
        d = d / width * base
        if value < 0:
            d = -d
        moved = value + d
        if isinstance(value, int):
            moved = round(moved)
        return _clamp(moved, self._min, self._max)

    def _keyboard_entry(self, value):
        """The popup over the value text; the typed value once Enter is pressed, else None."""
        top_left, size = self.getTopLeft(), self.getSize()
        width = imgui.CalcTextSize(self.format(value)).x + px(10)
        imgui.SetNextWindowPos(ImVec2(top_left.x + size.x - width, top_left.y))
        imgui.SetNextWindowSize(ImVec2(width, size.y))
        style = imgui.GetStyle()
        imgui.PushStyleVar(imgui.ImGuiStyleVar_WindowPadding, ImVec2(0, 0))
        imgui.PushStyleVar(imgui.ImGuiStyleVar_FramePadding, ImVec2(0, style.FramePadding.y))
        entered = None
        if imgui.BeginPopup(self.popup_id(), POPUP_FLAGS):
            if (imgui.IsWindowFocused() or not imgui.IsWindowFocused(imgui.ImGuiFocusedFlags_AnyWindow)) \
                    and not imgui.IsAnyItemActive():
                imgui.SetKeyboardFocusHere()
            imgui.SetNextItemWidth(-1)
            if isinstance(value, int):
                done, typed = imgui.InputInt(self.input_id(), value, 0, 0, INT_INPUT_FLAGS)
            else:
                fmt = self._fmt or "%.2f"
                done, typed = imgui.InputFloat(self.input_id(), value, 0.0, 0.0, fmt, FLOAT_INPUT_FLAGS)
            if done:
                entered = typed
                imgui.CloseCurrentPopup()
            imgui.EndPopup()
        imgui.PopStyleVar(2)
        return entered

    def draw(self, value, editable=None):
        if editable is None:
            editable = self._editable
        assert isinstance(value, (int, float, bool)), "%s=%s was a bad type '%s'" % (
            self._label, value, type(value).__name__)
        if imgui.GetIO().KeyAlt:
            editable = False
        super().draw()
        active, hovered = self.isActive(), self.isHovered()
        was_active, was_manipulating = self._was_active, self._manipulating
        new_value = value
        released = False
        if editable:
            if self.isActivated():
                self._press_value = value
            self._was_active = active
            self._manipulating = slider_look.manipulating(was_manipulating, active, hovered)
            released = was_manipulating and not self._manipulating
            if (self._manipulating or released) and self._press_value is not None:
                new_value = self._dragged(self._press_value)
            clicked = was_active and hovered and imgui.IsMouseReleased(0) and not was_manipulating
            if clicked and not isinstance(value, bool):
                imgui.OpenPopup(self.popup_id())
        entered = None if isinstance(value, bool) else self._keyboard_entry(value)
        if entered is not None:
            new_value = _clamp(entered, self._min, self._max)
        self._draw_look(new_value, editable, active, hovered)
        changed = entered is not None or (released and new_value != value)
        return changed, new_value

    def _draw_look(self, value, editable, active, hovered):
        fill = handle = None
        if self._ranged(value):
            width = self.getSize().x
            fill = fit(value, self._min, self._max, 0, width)
            handle = slider_look.handle_position(value, self._min, self._max, width)
        slider_look.draw(self, shown(self._label), self.format(value), editable, active, hovered,
                         fill, handle)
