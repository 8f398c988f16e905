"""The look and the drag gesture shared by the number and choice sliders."""

import imgui
from imgui import ImVec2

from shared import px
from tumbra.util import fit, rgbi

ROUNDING = 1.0
OUTLINE = 0xFF000000
HANDLE = rgbi(194, 116, 60)
# Scaled pixels a left-button drag travels before it manipulates the value.
DRAG_THRESHOLD = 4


def set_up(widget):
    widget.setMinWidth(px(100))
    widget.setMinHeight(px(20))
    widget.setPadding(px(5))


def colors(editable, active, hovered):
    """(background, text, value fill) for the slider's state."""
    if not editable:
        return 0xFF222222, 0xFF999999, rgbi(50, 50, 50)
    if active:
        fill = rgbi(130, 79, 40)
    elif hovered:
        fill = rgbi(99, 61, 31)
    else:
        fill = rgbi(58, 35, 18)
    return (0xFF161616 if hovered else 0xFF101010), 0xFFEEEEEE, fill


def manipulating(was_manipulating, active, hovered):
    """Whether a drag manipulates the value this frame: it starts on the held,
    hovered slider past the threshold and lasts until the left button is up."""
    if was_manipulating:
        return imgui.IsMouseDown(0)
    return active and hovered and imgui.IsMouseDragging(0, px(DRAG_THRESHOLD))


def drag_x():
    """The left button's travel in x since the press."""
    return imgui.GetMouseDragDelta(0, 0.0).x


def draw(widget, label, text, editable, active, hovered, fill=None, handle=None):
    """Background, the value fill `fill` pixels wide, the handle at `handle`
    pixels from the left, outline, the label left and `text` right."""
    drawlist = widget.getDrawList()
    top_left, bottom_right = widget.getTopLeft(), widget.getBottomRight()
    background, text_color, fill_color = colors(editable, active, hovered)
    drawlist.AddRectFilled(top_left, bottom_right, background, ROUNDING)
    if fill is not None:
        drawlist.AddRectFilled(top_left, ImVec2(top_left.x + fill, bottom_right.y), fill_color, ROUNDING)
    if handle is not None and editable and (active or hovered):
        x = top_left.x + handle
        drawlist.AddLine(ImVec2(x, top_left.y), ImVec2(x, bottom_right.y), HANDLE, imgui.GetStyle().GrabMinSize)
    drawlist.AddRect(top_left, bottom_right, OUTLINE, ROUNDING, 0, 1.0)
    padding = imgui.GetStyle().FramePadding.x
    middle = (top_left.y + bottom_right.y) / 2
    label_height = imgui.CalcTextSize(label).y
    drawlist.AddText(ImVec2(top_left.x + padding, middle - label_height / 2), text_color, label)
    size = imgui.CalcTextSize(text)
    drawlist.AddText(ImVec2(bottom_right.x - padding - size.x, middle - size.y / 2), text_color, text)


def handle_position(value, low, high, width):
    """Pixels from the left of the handle line for `value` in [low, high]."""
    return fit(value, low, high, 2.5, width - px(2.5)) - imgui.GetStyle().GrabMinSize / 2
