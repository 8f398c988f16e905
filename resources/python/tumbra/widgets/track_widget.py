"""The header row of a track in the arrangement view: colour strip, name and
the monitor, solo and mute buttons."""

import dataclasses
import enum

import imgui
import tumbrac as tm

from shared import px
from tumbra import icons, layout, widgets
from tumbra.widgets.selection_outline import SELECTED, is_highlighted
from tumbra.widgets.text_button import DEFAULT_COLOR, TextButton


class Action(enum.IntEnum):
    kNone = 0
    kMute = 1
    kSolo = 2
    kRecord = 3


@dataclasses.dataclass
class PressState:
    is_active: bool = False
    is_activated: bool = False
    is_deactivated: bool = False
    action: Action = Action.kNone


# Property, label prefix, colour when on, the click's action and the tooltip, in the order
# the clicks are weighed (a later one wins).
BUTTONS = (
    ("mute", "M##", 0xFF3399BB, Action.kMute, "Enabled"),
    ("solo", "S##", 0xFF9933BB, Action.kSolo, "Solo"),
    ("monitor", "O##", 0xFF3333AA, Action.kRecord, "Monitor"),
)
BUTTON_WIDTH = 20


def _widget(parent):
    return tm.widgets.Widget(parent)


class TrackWidget(tm.widgets.Widget):
    def __init__(self, parent, entity, height):
        super().__init__(parent)
        self._entity = entity
        self.setHeight(height)
        self.setFlexDirection(tm.layout.FlexDirection.Row)
        self.left = _widget(self)
        self.left.setWidth(px(16))
        self.arrow = _widget(self.left)
        self.right = _widget(self)
        self.right.setFlexGrow(1)
        self.right_top = _widget(self.right)
        self.right_top.setHeight(px(25))
        self.right_top.setFlexDirection(tm.layout.FlexDirection.Row)
        self.right_top.setGap(px(3))
        self.right_top.setPadding(px(5))
        self.text = tm.widgets.Text(self.right_top, tm.scene.getName(entity))
        self.text.setHeight(px(15))
        self.text.setFlexGrow(1)
        # Laid out monitor, solo, mute from the left.
        self.buttons = {name: TextButton(self.right_top, BUTTON_WIDTH) for name in ("monitor", "solo", "mute")}
        self.right_bottom = _widget(self.right)
        self.right_bottom.setFlexGrow(1)
        self._arrow_sized = False

    def _size_arrow(self):
        # The text height is known only inside a frame.
        if not self._arrow_sized:
            side = imgui.GetTextLineHeight()
            self.arrow.setWidth(side)
            self.arrow.setHeight(side)
            self._arrow_sized = True

    def draw(self):
        self._size_arrow()
        area = tm.widgets.MouseArea(self)
        imgui.SetItemAllowOverlap()
        state = PressState(area.isActive(), area.isActivated(), area.isDeactivated())
        drawlist = self.getDrawList()
        drawlist.AddRectFilled(self.getTopLeft(), self.getBottomRight(),
                               0xFF222222 if area.isHovered() else 0xFF111111)
        self.draw_left(drawlist)
        state.action = self.draw_right(drawlist)
        if is_highlighted(self._entity):
            drawlist.AddRect(self.getTopLeft(), self.getBottomRight(), SELECTED, 0.0, 0, 2.0)
        else:
            drawlist.AddRect(self.getTopLeft(), self.getBottomRight(), 0xFF333333)
        return state

    def draw_left(self, drawlist):
        color = tm.properties.getColor(self._entity, "color").toHex()
        drawlist.AddRectFilled(self.left.getTopLeft(), self.left.getBottomRight(), color)
        widgets.AddImage(drawlist, icons.ArrowRight, self.arrow.getTopLeft(), self.arrow.getBottomRight(), 0xFF000000)

    def draw_right(self, drawlist):
        """The action of a button clicked this frame."""
        self.text.draw()
        name = tm.scene.getName(self._entity)
        action = Action.kNone
        for prop, prefix, on_color, clicked_action, tooltip in BUTTONS:
            on = tm.properties.getBoolean(self._entity, prop)
            if self.buttons[prop].draw(prefix + name, on_color if on else DEFAULT_COLOR):
                action = clicked_action
            if imgui.IsItemHovered():
                layout.set_tooltip(tooltip)
        return action
