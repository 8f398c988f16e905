"""Drawing shared by the gizmos: projections into the gizmo, handles and text boxes."""

import dataclasses

import imgui
import tumbrac as tm
from imgui import ImVec2

from shared import px

WHITE = 0xFFFFFFFF
BLACK = 0xFF000000
HUD_FILL = 0xEE111111
LABEL_FILL = 0xAA000000


def project(widget, point):
    """A world point in the widget's coordinates: its viewport pixel from the widget's top-left."""
    pixel = tm.render.worldToViewport(point)
    top_left = widget.getTopLeft()
    return ImVec2(top_left.x + pixel.x, top_left.y + pixel.y)


def handle_dot(drawlist, centre, filled):
    """A white dot of radius 5 px, filled while its handle is hovered or active."""
    radius = px(5)
    if filled:
        drawlist.AddCircleFilled(centre, radius, WHITE)
    drawlist.AddCircle(centre, radius, WHITE, thickness=px(2))


@dataclasses.dataclass
class Handle:
    """A handle's button in the current frame."""

    hovered: bool = False
    active: bool = False
    activated: bool = False
    released: bool = False

    @property
    def held(self):
        """Active, or released in this frame."""
        return self.active or self.released


def handle_button(name, centre, diameter):
    """An invisible button of `diameter` px centred on a handle."""
    imgui.SetCursorScreenPos(ImVec2(centre.x - diameter / 2, centre.y - diameter / 2))
    imgui.InvisibleButton(name, ImVec2(diameter, diameter))
    return Handle(imgui.IsItemHovered(), imgui.IsItemActive(), imgui.IsItemActivated(),
                  imgui.IsItemDeactivated())


def hud_box(drawlist, node, text):
    """The node's rectangle as a dark box with the text centred in it."""
    top_left, bottom_right = node.getTopLeft(), node.getBottomRight()
    drawlist.AddRectFilled(top_left, bottom_right, HUD_FILL, rounding=px(5))
    drawlist.AddRect(top_left, bottom_right, BLACK, rounding=px(5))
    size = imgui.CalcTextSize(text)
    centre = ImVec2((top_left.x + bottom_right.x) / 2, (top_left.y + bottom_right.y) / 2)
    drawlist.AddText(ImVec2(centre.x - size.x / 2, centre.y - size.y / 2), WHITE, text)


def label_box(drawlist, centre, text):
    """White text centred on a point, on a translucent black box of 3 px padding."""
    size = imgui.CalcTextSize(text)
    pad = px(3)
    top_left = ImVec2(centre.x - size.x / 2, centre.y - size.y / 2)
    drawlist.AddRectFilled(ImVec2(top_left.x - pad, top_left.y - pad),
                           ImVec2(top_left.x + size.x + pad, top_left.y + size.y + pad),
                           LABEL_FILL, rounding=px(2))
    drawlist.AddText(top_left, WHITE, text)



def bottom_hud(parent, width=125):
    """A row along the bottom of the parent (10 px above it, 25 px high) holding a centred box
    for one text line; (row, box)."""
    row = tm.layout.Node(parent)
    row.setPositionType(tm.layout.Position.Absolute)
    row.setPosition(px(10), edge=tm.layout.Edge.Bottom)
    row.setWidthPercent(100)
    row.setHeight(px(25))
    row.setFlexDirection(tm.layout.FlexDirection.Row)
    row.setJustifyContent(tm.layout.Justify.Center)
    box = tm.layout.Node(row)
    box.setWidth(px(width))
    return row, box
