"""The viewport panel: the gizmo toolbar, the quadrants of the current
arrangement and the notifications."""

import imgui
import tumbrac as tm

from shared import px
from tumbra import events, layout, operator
from tumbra.panels.viewport import arrangements, quadrant
from tumbra.panels.viewport.gizmo_toolbar import GizmoToolbar
from tumbra.panels.viewport.notifications import Notifications
from tumbra.types import ViewportArrangement, kStatus

# Camera navigation with Alt: (mouse button, Shift, Ctrl) to the operator.
CAMERA_OPERATORS = {
    ("LEFTMOUSE", True, False): "cameraTrack",
    ("LEFTMOUSE", False, True): "cameraDolly",
    ("LEFTMOUSE", False, False): "cameraTumble",
    ("MIDDLEMOUSE", False, False): "cameraTrack",
    ("RIGHTMOUSE", False, False): "cameraDolly",
}
# Keys that ask for a scrubbing gizmo while held.
SCRUB_GIZMOS = {"K": "scrubTimeline", "L": "scrubCurrentIndex", ";": "scrubSimulation"}


def camera_operator(event, io):
    """The camera operator an Alt press starts, or None."""
    if event.type in ("MIDDLEMOUSE", "RIGHTMOUSE"):
        return CAMERA_OPERATORS[(event.type, False, False)]
    if event.type == "LEFTMOUSE":
        return CAMERA_OPERATORS.get((event.type, io.KeyShift, io.KeyCtrl), "cameraTumble")
    return None


class Viewport(layout.Panel):
    Focusable = True
    CaptureEvents = True
    UpdateOn = (tm.UiChange.Selection, tm.UiChange.State, tm.UiChange.Execution, tm.UiChange.Undo)

    def __init__(self, name, parent):
        super().__init__(name, parent)
        self.setFlexDirection(tm.layout.FlexDirection.Row)
        self.setFlexGrow(1)
        self.setJustifyContent(tm.layout.Justify.SpaceBetween)
        self.setAlignItems(tm.layout.Align.Center)
        self.toolbar = GizmoToolbar("viewportToolbar", self, self)
        self.toolbar.setAlignSelf(tm.layout.Align.Stretch)
        body = layout.Node(self)
        body.setFlexGrow(1)
        body.setAlignSelf(tm.layout.Align.Stretch)
        body.setGap(px(5))
        self.notifications = self.build_status_row(body)
        self.viewports = layout.Node(body)
        self.viewports.setName("viewports")
        self.viewports.setPositionType(tm.layout.Position.Absolute)
        for edge in (tm.layout.Edge.Left, tm.layout.Edge.Top, tm.layout.Edge.Bottom):
            self.viewports.setPosition(0, edge=edge)
        self.viewports.setPosition(1, edge=tm.layout.Edge.Right)
        self.viewports.setFlexDirection(tm.layout.FlexDirection.Row)
        self.viewports.setGap(px(arrangements.GAP))
        self.quadrants = []
        self.hovered = None
        self.set_arrangement(ViewportArrangement.kSingle)
        self.toolbar.refresh_gizmo()

    @staticmethod
    def build_status_row(body):
        row = layout.Node(body)
        row.setFlexDirection(tm.layout.FlexDirection.Row)
        row.setFlexGrow(1)  # so that the messages stack up from the bottom
        row.setPadding(px(5))
        left = layout.Node(row)
        left.setName("left")
        left.setWidth(px(200))
        layout.Node(left).setFlexGrow(1)
        middle = layout.Node(row)
        middle.setName("middle")
        middle.setFlexGrow(1)
        middle.setAlignItems(tm.layout.Align.FlexEnd)
        right = layout.Node(row)
        right.setName("right")
        right.setWidth(px(400))
        return Notifications(right)

    def set_arrangement(self, arrangement):
        """Rebuilds the quadrants; the first of them becomes the active one."""
        self.quadrants = arrangements.build(self.viewports, arrangement,
                                            lambda parent, view: quadrant.Quadrant(parent, view, self))
        quadrant.set_active(self.quadrants[0])
        self.request_update()

    def add_message(self, message, hotkey="", timeout=2.0, channel=kStatus):
        self.notifications.add(message, hotkey, timeout, channel)
        self.report(message)

    def hovered_quadrant(self):
        return self.hovered

    def get_gizmo_parent(self):
        return quadrant.active() or self

    def on_mode_changed(self):
        self.toolbar.refresh_gizmo()

    def update(self):
        for each in self.quadrants:
            each.update()

    def draw(self):
        io = imgui.GetIO()
        io.WantCaptureMouse = imgui.IsAnyItemHovered()
        self.hovered = None
        for each in self.quadrants:
            each.draw()
            if each.isHovered():
                self.hovered = each
        self.notifications.draw()
        if events.event_bus.listen("quadrantChanged") is not None and self.get_gizmo() is not None:
            self.set_gizmo(self.get_gizmo().name)

    def on_window_event(self, event):
        io = imgui.GetIO()
        if io.KeyAlt and event.value == "PRESS":
            name = camera_operator(event, io)
            if name is not None:
                operator.execute(name)
                operator.modal(event)
                return True
        captured = super().on_window_event(event)
        if not captured and event.type in SCRUB_GIZMOS:
            if event.value == "PRESS":
                self.set_gizmo(SCRUB_GIZMOS[event.type])
            elif event.value == "RELEASE":
                self.toolbar.refresh_gizmo()
        return captured
