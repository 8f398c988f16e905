"""The viewport's stack of messages, one channel per kind of sender, with a
toggle per channel."""

import dataclasses
import time

import imgui
import tumbrac as tm
from imgui import ImVec2
from tumbrac import widgets

from shared import px
from tumbra import icons, layout, operator
from tumbra.types import kHotkey, kOperator, kStatus

MAX_ROWS = 4
ROW_HEIGHT = 25
ROW_GAP = 3
ROW_PADDING = 5
KEY_BOX_WIDTH = 150
TOGGLE_SIZE = 20  # unscaled


@dataclasses.dataclass(frozen=True)
class Channel:
    color: int
    dimmed: int
    option: str
    icon: int
    tooltip: str


CHANNELS = {
    kHotkey: Channel(0xFFB28835, 0x80B28835, "showHotkeyNotificationChannel", icons.Hand,
                     "Hotkey Notification Channel"),
    kStatus: Channel(0xFF35B288, 0x8035B288, "showStatusNotificationChannel", icons.Status,
                     "Status Notification Channel"),
    kOperator: Channel(0xFF3588B2, 0x803588B2, "showOperatorNotificationChannel", icons.Action,
                       "Operator Notification Channel"),
}


def _host_flag(option):
    host = tm.host.getInterface()
    return bool(host.getBooleanOption(option, False)) if host is not None else False


# Channel to whether its messages show; read once from the host's options.
g_enabled = {kind: _host_flag(channel.option) for kind, channel in CHANNELS.items()}


@dataclasses.dataclass
class Message:
    text: str
    hotkey: str
    deadline: float
    channel: int
    visible: bool


@dataclasses.dataclass(frozen=True)
class RowLook:
    background: int
    border: int
    text: int
    key_box: int
    key_text: int


FULL = RowLook(0x44000000, 0xFF000000, 0xFFEEEEEE, 0xFFCCCCCC, 0xFF000000)
DIMMED = RowLook(0x22000000, 0x80000000, 0x80EEEEEE, 0x80CCCCCC, 0x80000000)


def add(records, text, hotkey="", timeout=2.0, channel=kStatus, now=None):
    """Appends a record; a channel keeps only its MAX_ROWS newest."""
    now = time.time() if now is None else now
    records.append(Message(text, hotkey, now + timeout, channel, g_enabled[channel]))
    same = [record for record in records if record.channel == channel]
    if len(same) > MAX_ROWS:
        records.remove(same[0])


def rows(records, hovered_channel):
    """(record, dimmed) per row from the bottom up: the newest records that are
    visible, or hidden but of the channel whose toggle is under the mouse."""
    placed = []
    for record in reversed(records[-MAX_ROWS:]):
        if record.visible:
            placed.append((record, False))
        elif record.channel == hovered_channel:
            placed.append((record, True))
    return placed


def expire(records, now=None):
    now = time.time() if now is None else now
    for record in records:
        if record.deadline < now:
            record.visible = False


def elided(text, room):
    """The text, cut to fit the room with ".." at its end."""
    if imgui.CalcTextSize(text).x <= room:
        return text
    keep = max(0, int(room / imgui.CalcTextSize("M").x) - 3)
    return text[:keep] + ".."


class Notifications(widgets.Widget):
    """The message rows above the column of channel toggles."""

    def __init__(self, parent):
        super().__init__(parent)
        self.setFlexDirection(tm.layout.FlexDirection.Row)
        self.setFlexGrow(1)
        self.records = []
        self.hovered_channel = None
        self.area = layout.Node(self)
        self.area.setFlexGrow(1)
        toggles = layout.Node(self)
        toggles.setWidth(px(TOGGLE_SIZE))
        toggles.setJustifyContent(tm.layout.Justify.FlexEnd)
        self.toggles = {kind: self.toggle(toggles, channel) for kind, channel in CHANNELS.items()}

    @staticmethod
    def toggle(parent, channel):
        button = widgets.CheckButton(parent, channel.icon, TOGGLE_SIZE, channel.color)
        button.setWidth(TOGGLE_SIZE)  # the button scales its size; these do not
        button.setHeight(TOGGLE_SIZE)
        return button

    def add(self, text, hotkey="", timeout=2.0, channel=kStatus):
        add(self.records, text, hotkey, timeout, channel)

    def draw(self):
        super().draw()
        drawlist = self.getDrawList()
        left, bottom = self.area.getTopLeft().x, self.area.getBottomRight().y
        width = self.area.getSize().x
        height = px(ROW_HEIGHT)
        for index, (record, dimmed) in enumerate(rows(self.records, self.hovered_channel)):
            top = bottom - (index + 1) * height - index * px(ROW_GAP)
            self.draw_row(drawlist, record, dimmed, ImVec2(left, top), ImVec2(left + width, top + height))
        expire(self.records)
        self.draw_toggles()

    def draw_row(self, drawlist, record, dimmed, top_left, bottom_right):
        look = DIMMED if dimmed else FULL
        channel = CHANNELS[record.channel]
        pad = px(ROW_PADDING)
        rounding = px(3)
        drawlist.AddRectFilled(top_left, bottom_right, look.background, rounding)
        drawlist.AddRect(top_left, bottom_right, look.border, rounding)
        drawlist.AddRectFilled(top_left, ImVec2(top_left.x + px(3), bottom_right.y),
                               channel.dimmed if dimmed else channel.color, rounding)
        text_height = imgui.CalcTextSize("M").y
        middle = (top_left.y + bottom_right.y - text_height) / 2
        key_left = bottom_right.x - px(KEY_BOX_WIDTH)
        room = key_left - top_left.x - 2 * pad - px(3)
        drawlist.AddText(ImVec2(top_left.x + px(3) + pad, middle), look.text, elided(record.text, room))
        if record.hotkey:
            key_width = imgui.CalcTextSize(record.hotkey).x
            box_left = bottom_right.x - pad - key_width - 2 * px(4)
            drawlist.AddRectFilled(ImVec2(box_left, top_left.y + pad), ImVec2(bottom_right.x - pad, bottom_right.y - pad),
                                   look.key_box, rounding)
            drawlist.AddText(ImVec2(box_left + px(4), middle), look.key_text, record.hotkey)

    def draw_toggles(self):
        self.hovered_channel = None
        for kind, toggle in self.toggles.items():
            channel = CHANNELS[kind]
            if toggle.draw(g_enabled[kind]):
                g_enabled[kind] = not g_enabled[kind]
                operator.execute("notificationChannelOptions", **{channel.option: g_enabled[kind]})
            if toggle.isHovered():
                imgui.SetTooltip(channel.tooltip)
                self.hovered_channel = kind
