"""The gizmo that turns the viewport's default light, with a dial or by dragging a direction
across the scene. The light is written into the viewport directly, without undo."""

import math

import tumbrac as tm
from imgui import ImVec2

import tracy
from shared import px
from tumbra import gizmo, transition
from tumbra.gizmos import drawing
from tumbra.gizmos.light_dial import Circle

Vector = tm.types.Vector

DEFAULT_DIRECTION = Vector(0.6, -0.6, -1.0)
DASH = 5
DASH_COLOR = 0xAAFFFFFF


def dashed_line(drawlist, start, end):
    """Dashes of 5 px with gaps of 5 px from start to end; whether it drew (not below 5 px)."""
    length = math.hypot(end.x - start.x, end.y - start.y)
    dash = px(DASH)
    if length < dash or dash <= 0:
        return False
    ux, uy = (end.x - start.x) / length, (end.y - start.y) / length
    travelled = 0.0
    while travelled < length:
        until = min(travelled + dash, length)
        drawlist.AddLine(ImVec2(start.x + ux * travelled, start.y + uy * travelled),
                         ImVec2(start.x + ux * until, start.y + uy * until), DASH_COLOR, px(2))
        travelled += 2 * dash
    return True


class Light(gizmo.Gizmo):
    name = "light"
    label = "Light"
    icon = "Light"

    def __init__(self, parent):
        super().__init__(parent)
        self.setPadding(px(10))
        self.default_direction = DEFAULT_DIRECTION
        self.animation = transition.VectorTransition(DEFAULT_DIRECTION, 0.5, transition.ease_out_cubic)
        self.drag_start = Vector(0, 0, 0)
        self.drag_end = Vector(0, 0, 0)
        self.dragging = False
        self.dial = Circle(self)

    def aim(self, direction):
        self.animation.target = direction
        self.animation.start()

    @tracy.zone("Light.draw")
    def draw_with_context(self, context):
        # First, so that the animation never goes stale.
        animated = self.animation.advance()
        viewport = context.viewport
        if not tm.registry.valid(viewport):
            return
        self.dial.direction = self.animation.target
        self.dial.follows_camera = viewport["lightFollowsCamera"]
        self.dial.draw()
        if self.dial.dragging:
            self.aim(self.dial.direction)
        elif self.dial.double_clicked:
            self.aim(self.default_direction)
        # Also in the frame the animation ends in, so that the light reaches its target.
        if animated or self.animation.active:
            viewport["lightDirection"] = self.animation.value
        if self.dragging:
            viewport["lightFollowsCamera"] = False
            start, end = drawing.project(self, self.drag_start), drawing.project(self, self.drag_end)
            if dashed_line(self.getDrawList(), start, end):
                self.aim(tm.math.normalise(self.drag_end - self.drag_start))

    def on_mouse_press(self, event):
        hit = tm.hid.mouseRaycast()
        if hit.entity:
            self.drag_start = self.drag_end = hit.position
            self.dragging = True
        # Not handled, so that the camera navigation still gets the press.
        return False

    def on_mouse_release(self, event):
        self.dragging = False
        return super().on_mouse_release(event)

    def on_mouse_move(self, event):
        if self.dragging:
            hit = tm.hid.mouseRaycast()
            self.drag_end = hit.position if hit.entity else self.on_drag_plane(event)
        return super().on_mouse_move(event)

    def on_drag_plane(self, event):
        """The mouse line's point on the plane through the drag start facing the camera."""
        normal = tm.math.zAxis(tm.render.getViewInverseMatrix())
        _crossed, point, _t = tm.math.linePlaneIntersection(normal, self.drag_start, event.nearPosition,
                                                             event.farPosition)
        return point


def register():
    gizmo.register(Light)


def unregister():
    gizmo.unregister(Light)
