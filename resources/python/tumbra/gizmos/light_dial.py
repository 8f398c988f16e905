"""The light gizmo's dial: an arrow showing the light's direction, turned by dragging."""

import math

import imgui
import tumbrac as tm
from imgui import ImVec2

from shared import px
from tumbra import transition

Vector = tm.types.Vector
Quaternion = tm.types.Quaternion

WHITE = 0xFFFFFFFF
SENSITIVITY = 0.01
TOOLTIP = "Drag to rotate light, double-click to reset"


def turned(direction, delta):
    """The direction turned about world Y by the horizontal and about world X by the vertical drag."""
    about_y = Quaternion.rotation(delta.x * SENSITIVITY, Vector(0, 1, 0))
    about_x = Quaternion.rotation(delta.y * SENSITIVITY, Vector(1, 0, 0))
    return tm.math.normalise((about_y * about_x).transformVector(direction))


class Circle(tm.widgets.Widget):
    """A round dial of the light direction."""

    def __init__(self, parent):
        super().__init__(parent)
        self.setWidth(px(75))
        self.setAspectRatio(1)
        self.direction = Vector(0, -1, 0)
        self.follows_camera = False
        self.dragging = False
        self.double_clicked = False
        self.direction_at_press = self.direction
        self.hover = transition.Transition(0.0, 0.25, transition.ease_out_cubic)

    def draw(self):
        super().draw()
        self.hover.advance()
        top_left, bottom_right = self.getTopLeft(), self.getBottomRight()
        radius = (bottom_right.x - top_left.x) / 2
        centre = ImVec2(top_left.x + radius, top_left.y + radius)
        mouse = imgui.GetIO().MousePos
        inside = math.hypot(mouse.x - centre.x, mouse.y - centre.y) < radius
        activated = self.isActivated()
        self.double_clicked = activated and imgui.IsMouseDoubleClicked(0)
        if activated and not self.double_clicked:
            self.direction_at_press = self.direction
        color = 0x11FFFFFF
        if inside:
            color = 0x22FFFFFF
            imgui.SetTooltip(TOOLTIP)
            self.dragging = self.dragging or (activated and not self.double_clicked)
        if self.dragging:
            color = 0x33FFFFFF
            self.direction = turned(self.direction_at_press, imgui.GetMouseDragDelta(0))
            imgui.SetTooltip("%.2f, %.2f, %.2f" % (self.direction.x, self.direction.y, self.direction.z))
        if self.isDeactivated():
            self.dragging = False
        drawlist = self.getDrawList()
        drawlist.AddCircleFilled(centre, radius - self.hover.value * px(4), color)
        self.draw_arrow(drawlist, centre, radius)
        self.hover.target = 1.0 if self.dragging else 0.5 if inside else 0.0
        self.hover.start()
        self.hover.advance()

    def draw_arrow(self, drawlist, centre, radius):
        direction = tm.math.normalise(self.direction)
        if not self.follows_camera:
            direction = tm.math.transformVector(tm.render.getViewMatrix(), direction)
        if abs(direction.z) > 0.99:
            # Along the view: the light faces the camera.
            drawlist.AddCircle(centre, px(5), WHITE, 0, px(2))
            return
        dx, dy = direction.x, -direction.y
        length = math.hypot(dx, dy)
        nx, ny = (dx / length, dy / length) if length > 1e-6 else (0.0, 0.0)
        half = length * radius * 0.8
        start = ImVec2(centre.x + nx * half, centre.y + ny * half)
        end = ImVec2(centre.x - nx * half, centre.y - ny * half)
        drawlist.AddLine(start, end, WHITE, px(2))
        head, width = px(6), px(4)
        for side in (1, -1):
            drawlist.AddLine(start, ImVec2(start.x - nx * head - ny * width * side,
                                           start.y - ny * head + nx * width * side), WHITE, px(2))
