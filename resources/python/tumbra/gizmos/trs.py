"""The shape gizmo: edits the collision shape of the selected marker. It starts
the translate and rotate shape operators, scales the shape by a Ctrl drag and
drags the two ends of a capsule to change its length."""

import dataclasses

import imgui
import tumbrac as tm
from imgui import ImVec2

from shared import px
from tumbra import gizmo, icons, layout, operator
from tumbra.gizmos import drawing
from tumbra.gizmos.shape_tools import ShapeTools

Vector = tm.types.Vector
Matrix = tm.types.Matrix
Geometry = tm.GeometryType

HANDLE_RADIUS = 7
HANDLE_BUTTON = 15
RED = 0xFF0000FF
HUD_FILL = 0x33000000
# The drag change, in scale units, below which no scale step is sent.
SCALE_STEP = 0.01


def is_marker(entity):
    return tm.registry.isA(entity, tm.kMarker)


def clamped_start(start, end, frame):
    """`start` moved back along the frame's X axis so that it does not pass `end`."""
    inverse = frame.inverted()
    local, limit = inverse * start, inverse * end
    return frame * Vector(min(local.x, limit.x), local.y, local.z)


def clamped_end(end, start, frame):
    """`end` moved along the frame's X axis so that it does not pass `start`."""
    inverse = frame.inverted()
    local, limit = inverse * end, inverse * start
    return frame * Vector(max(local.x, limit.x), local.y, local.z)


@dataclasses.dataclass
class CapsuleCache:
    """The lead's capsule of the current frame, scaled by the marker's uniform scale."""

    length: float = 0.0
    color: int = 0xFF000000
    radius: float = 0.0
    scale: float = 1.0
    shape_matrix: Matrix = dataclasses.field(default_factory=Matrix)
    shape_matrix_with_offset: Matrix = dataclasses.field(default_factory=Matrix)

    def read(self, marker, rest, scene):
        self.scale = tm.scene.getScaleMatrix(marker).scaling().x
        offset = marker["shapeOffset"] * self.scale
        self.shape_matrix = rest * Matrix.fromTranslation(offset) * tm.math.toMatrix(marker["shapeRotation"])
        self.shape_matrix_with_offset = scene["inputMatrix"] * self.shape_matrix
        self.length = marker["shapeLength"] * self.scale
        self.radius = marker["shapeRadius"] * self.scale
        self.color = marker["color"].toHex()

    def ends(self):
        half = self.length / 2
        return (self.shape_matrix_with_offset * Vector(-half, 0, 0),
                self.shape_matrix_with_offset * Vector(half, 0, 0))


class Trs(gizmo.Gizmo):
    name = "trs"
    label = "Translate, Rotate & Scale"
    icon = "Translate3"
    options = [gizmo.ScalarOption("sensitivity", 0.25, min=0.1, max=1.0)]

    def __init__(self, parent):
        super().__init__(parent)
        self.action = ""
        self.dragging_start = False
        self.dragging_end = False
        self.position_on_line = Vector(0, 0, 0)
        self.click_position_on_line = Vector(0, 0, 0)
        self.click_position_on_plane = Vector(0, 0, 0)
        self.position_on_plane = Vector(0, 0, 0)
        self.drag_distance = Vector(0, 0, 0)
        self.last_drag_distance = Vector(0, 0, 0)
        self.previous_marker = tm.registry.null
        self.rest_matrix = Matrix()
        self.cache = CapsuleCache()
        self.build_hud()
        self.tools = ShapeTools(self.get_right_sidebar())

    def build_hud(self):
        row = tm.layout.Node(self)
        row.setPositionType(tm.layout.Position.Absolute)
        row.setPosition(px(10), edge=tm.layout.Edge.Bottom)
        row.setWidthPercent(100)
        row.setAlignItems(tm.layout.Align.Center)
        row.setAlignContent(tm.layout.Align.FlexEnd)
        row.setFlexDirection(tm.layout.FlexDirection.Column)
        container = tm.layout.Node(row)
        container.setPadding(px(7))
        container.setGap(px(5))
        container.setFlexDirection(tm.layout.FlexDirection.Row)
        container.setAlignItems(tm.layout.Align.Center)
        self.hud_row, self.hud = row, container
        self.buttons = [(action, tm.widgets.CheckButton(container, icon, px(22)), tooltip)
                        for action, icon, tooltip in (("translating", icons.Translate2, "Translate"),
                                                      ("rotating", icons.Rotate2, "Rotate"),
                                                      ("scaling", icons.Scale2, "Scale"))]

    def on_selection_changed(self):
        lead = gizmo.selection_lead()
        self.tools.update(lead if is_marker(lead) else None)

    def refresh(self, lead, scene):
        self.rest_matrix = tm.scene.getRestMatrix(lead, scene)
        self.click_position_on_line = self.position_on_line
        self.dragging_start = self.dragging_end = False
        self.previous_marker = lead

    def draw_with_context(self, context):
        lead = gizmo.selection_lead()
        if not is_marker(lead):
            return
        super().draw_with_context(context)
        self.tools.draw(lead)
        if lead != self.previous_marker:
            self.refresh(lead, context.scene)
        self.cache.read(lead, self.rest_matrix, context.scene)
        shape = lead["shapeType"]
        drawlist = self.getDrawList()
        if shape == Geometry.kCapsule:
            self.capsule_handles(drawlist)
        if shape != Geometry.kConvexHull:
            self.draw_hud(drawlist)
        if self.action == "scaling":
            self.draw_scaling(drawlist)

    def capsule_handles(self, drawlist):
        start, end = self.cache.ends()
        frame = self.cache.shape_matrix_with_offset
        start_handle = drawing.handle_button("#trsStart", drawing.project(self, start), px(HANDLE_BUTTON))
        end_handle = drawing.handle_button("#trsEnd", drawing.project(self, end), px(HANDLE_BUTTON))
        self.dragging_start = self.dragging_start or start_handle.activated
        self.dragging_end = self.dragging_end or end_handle.activated
        if start_handle.held:
            start = clamped_start(self.position_on_line, end, frame)
        if end_handle.held:
            end = clamped_end(self.position_on_line, start, frame)
        new_length = tm.math.distance(start, end)
        delta = (new_length - self.cache.length) / self.cache.scale
        if start_handle.released:
            operator.execute("capsuleLength", startDelta=delta)
            self.previous_marker = tm.registry.null
        elif end_handle.released:
            operator.execute("capsuleLength", endDelta=delta)
            self.previous_marker = tm.registry.null
        self.draw_handles(drawlist, drawing.project(self, start), drawing.project(self, end))
        self.draw_preview(new_length, end_handle.held)

    def draw_handles(self, drawlist, start, end):
        radius = px(HANDLE_RADIUS)
        for centre, dragged in ((start, self.dragging_start), (end, self.dragging_end)):
            if dragged:
                drawlist.AddCircleFilled(centre, radius, drawing.WHITE, 24)
                drawlist.AddCircleFilled(centre, radius / 2, RED, 24)
            drawlist.AddCircle(centre, radius, drawing.WHITE, 24, px(2))
        along = tm.math.normalise(Vector(end.x - start.x, end.y - start.y, 0))
        drawlist.AddLine(ImVec2(start.x + along.x * radius, start.y + along.y * radius),
                         ImVec2(end.x - along.x * radius, end.y - along.y * radius), drawing.WHITE, px(2))

    def draw_preview(self, new_length, end_dragged):
        shift = self.cache.length - new_length
        if end_dragged:
            shift = -shift
        immediate = tm.render.immediate
        immediate.setColor(self.cache.color)
        immediate.setLayer(tm.types.RenderLayer.kFront)
        immediate.setLineThickness(px(2))
        matrix = self.cache.shape_matrix * Matrix.fromTranslation(Vector(shift / 2, 0, 0))
        immediate.CapsuleFilled(matrix, self.cache.radius, new_length / 2)

    def draw_hud(self, drawlist):
        top_left, bottom_right = self.hud.getTopLeft(), self.hud.getBottomRight()
        drawlist.AddRectFilled(top_left, bottom_right, HUD_FILL, px(5))
        drawlist.AddRect(top_left, bottom_right, drawing.BLACK, px(5), 0, px(1))
        for action, button, tooltip in self.buttons:
            button.draw(self.action == action)
            if button.isHovered():
                layout.set_tooltip(tooltip)

    def draw_scaling(self, drawlist):
        press = drawing.project(self, self.click_position_on_plane)
        current = drawing.project(self, self.position_on_plane)
        for centre in (press, current):
            drawlist.AddCircleFilled(centre, px(5), drawing.BLACK)
        drawlist.AddLine(press, current, drawing.BLACK, px(1))
        amount = self.drag_distance.x
        text = "Scale += %.2f" % amount if amount > 0 else "Scale -= %.2f" % abs(amount)
        drawing.label_box(drawlist, ImVec2((press.x + current.x) / 2, (press.y + current.y) / 2), text)

    def drag_plane_point(self, event, lead):
        """Where the mouse line meets the plane facing the camera through the marker."""
        view_inverse = tm.render.getViewInverseMatrix()
        origin = tm.scene.getRestMatrix(lead, tm.scene.getCurrent()).translation()
        _crossed, point, _t = tm.math.linePlaneIntersection(tm.math.zAxis(view_inverse), origin,
                                                             event.nearPosition, event.farPosition)
        return point

    def on_mouse_press(self, event):
        self.previous_marker = tm.registry.null
        if imgui.GetIO().WantCaptureMouse:
            return False
        lead = gizmo.selection_lead()
        if is_marker(lead):
            self.click_position_on_plane = self.position_on_plane = self.drag_plane_point(event, lead)
        if event.type == "LEFTMOUSE":
            if event.ctrl:
                self.action = "scaling"
            else:
                self.action = "selecting"
                operator.execute("select", entities=clicked_selection(tm.hid.mouseRaycast().entity, event.shift))
            return True
        if event.type == "MIDDLEMOUSE":
            self.action = "rotating" if event.ctrl else "translating"
            operator.execute("rotateShape" if event.ctrl else "translateShape")
            return True
        return super().on_mouse_press(event)

    def on_mouse_move(self, event):
        lead = gizmo.selection_lead()
        if not is_marker(lead):
            return super().on_mouse_move(event)
        if lead["shapeType"] == Geometry.kCapsule:
            start, end = self.cache.ends()
            self.position_on_line = tm.math.lineLineIntersection(start, end, event.nearPosition,
                                                                 event.farPosition)
        if self.action == "scaling":
            self.scale_step(event, lead)
        return super().on_mouse_move(event)

    def scale_step(self, event, lead):
        self.position_on_plane = self.drag_plane_point(event, lead)
        moved = tm.math.transformVector(tm.render.getViewMatrix(),
                                        self.position_on_plane - self.click_position_on_plane)
        sensitivity = self.parse_options()["sensitivity"]
        self.drag_distance = Vector(moved.x * sensitivity, moved.y * sensitivity, 0)
        change = self.drag_distance.x - self.last_drag_distance.x
        if abs(change) > SCALE_STEP:
            operator.execute("scaleShape", delta=change, undoable=False)
            self.last_drag_distance = self.drag_distance

    def on_mouse_release(self, event):
        if self.action == "scaling":
            # Back to the size at the press, then the whole drag as one undoable step.
            operator.execute("scaleShape", delta=-self.last_drag_distance.x, undoable=False)
            operator.execute("scaleShape", delta=self.drag_distance.x)
        self.action = ""
        self.drag_distance = Vector(0, 0, 0)
        self.last_drag_distance = Vector(0, 0, 0)
        return super().on_mouse_release(event)


def clicked_selection(hit, extend):
    """The selection after a click on `hit`, which becomes the lead: with symmetry on its
    mirrored marker comes first, else with `extend` the current selection."""
    if not hit:
        return []
    entities = []
    if tm.registry.ctx("Symmetry").enabled:
        mirror = tm.scene.findSymmetrical(hit)
        if is_marker(mirror) and mirror != hit:
            entities = [mirror]
    elif extend:
        entities = tm.scene.getSelection()
    return entities + [hit]


def register():
    gizmo.register(Trs)


def unregister():
    gizmo.unregister(Trs)
