"""The gizmo that shows and edits the joint limit of the selected marker: for the axis facing the
camera a fan of the allowed range with a handle at each edge. Dragging a handle opens or closes
the range on both sides, or with Ctrl on its side only by also turning the parent frame; the
release writes the parent frame and the limits, also onto the mirrored marker."""

import dataclasses
import math

import imgui
import tumbrac as tm

from shared import px
from tumbra import gizmo, operator
from tumbra.gizmos import drawing, limit_drawing, limit_frames
from tumbra.gizmos.limit_frames import AXIS_NAMES, AXIS_ROTATIONS, components
from tumbra.gizmos.limit_tools import LimitTools

Vector = tm.types.Vector
Euler = tm.types.Euler
Matrix = tm.types.Matrix
Axis = tm.SymmetryAxis
Kind = tm.PropertyType

FILLS = (0x3300FF00, 0x3300FF00, 0x33FF0000)
STROKES = (0xFF00FF00, 0xFF00FF00, 0xFFFF0000)
EDGES = ("minimum", "maximum")
# Below this the axis is seen too edge-on for its fan.
FACING = 0.75
HANDLE_BUTTON = 30
HUD_FILL = 0xEE111111
MIRROR_OUTLINE = tm.types.Color(0.7, 0.7, 0.7)
ORIGIN_AXES = (Axis.kOriginX, Axis.kOriginY, Axis.kOriginZ)


@dataclasses.dataclass
class FrameWidgetOut:
    visible: bool = False
    active: bool = False
    activated: bool = False
    deactivated: bool = False
    hovered: bool = False
    axis: int = -1
    edge: int = -1


def is_marker(entity):
    return tm.registry.isA(entity, tm.kMarker)


def reflection_axis(axis):
    if axis in (Axis.kWorldX, Axis.kOriginX):
        return tm.Axis.kX
    if axis in (Axis.kWorldY, Axis.kOriginY):
        return tm.Axis.kY
    return tm.Axis.kZ


def axis_matrix(entity, axis, scene):
    """The frame mirrored in: the rest matrix for world axes, the origin matrix for origin axes."""
    if not entity:
        return Matrix()
    base = tm.scene.getOriginMatrix(entity) if axis in ORIGIN_AXES else tm.scene.getRestMatrix(entity, scene)
    return base * tm.scene.getScaleMatrix(entity)


def set_attr(entity, name, value, kind):
    # The options by position: `name` would be taken for the operator's name.
    operator.execute("setAttr", name, value, kind, [entity])


class AngularLimit(gizmo.Gizmo):
    """Manage selection and draw the gizmo"""

    name = "angularLimit"
    label = "Angular Limit"
    icon = "Limit"
    clip = True
    options = [gizmo.BooleanOption("drawGrid", False, help="Show more debugging information")]

    def __init__(self, parent):
        super().__init__(parent)
        self.current_axis = 0
        self.press_point = Vector(0, 0, 0)
        self.current_point = Vector(0, 0, 0)
        self.offset = Matrix()
        self.previous_drag = 0.0
        self.lead = self.lead_parent = tm.registry.null
        self.mirror = self.mirror_parent = tm.registry.null
        self.frames = None
        self.hud_row, self.hud = drawing.bottom_hud(self)
        self.tools = LimitTools(self.get_right_sidebar(), self)
        self.on_selection_changed()

    def on_selection_changed(self):
        self.lead = self.lead_parent = tm.registry.null
        self.mirror = self.mirror_parent = tm.registry.null
        lead = gizmo.selection_lead()
        if not is_marker(lead):
            return
        self.lead, self.lead_parent = lead, tm.scene.getParent(lead)
        if tm.registry.ctx("Symmetry").enabled:
            mirror = tm.scene.findSymmetrical(lead)
            if is_marker(mirror) and mirror != lead:
                self.mirror, self.mirror_parent = mirror, tm.scene.getParent(mirror)

    def get_selection(self):
        return [entity for entity in (self.lead, self.mirror) if entity]

    def project(self, point):
        return drawing.project(self, point)

    def draw_with_context(self, context):
        if not is_marker(self.lead):
            self.set_tooltip("No Marker selected")
            return
        super().draw_with_context(context)
        self.tools.draw(self.lead)
        draw_scale = tm.render.getDrawScale(self.lead)
        self.frames = limit_frames.frame_3d(self.lead, self.lead_parent, context.scene, draw_scale)
        frames_2d = limit_frames.frame_2d(self.frames, self.project)
        drawlist = self.getDrawList()
        handles = self.handles(drawlist, frames_2d)
        if handles.activated:
            self.press_point = self.current_point
        if handles.active or handles.deactivated:
            self.drag(drawlist, context.scene, handles, draw_scale)
        elif handles.visible:
            self.current_axis = handles.axis
            axis = self.frames[handles.axis]
            limit_drawing.fan(drawlist, self.project, frames_2d[handles.axis].position, -axis.angle / 2,
                              axis.angle / 2, axis.matrix, FILLS[handles.axis], STROKES[handles.axis], draw_scale)
        if self.mirror:
            tm.render.outline(self.mirror, MIRROR_OUTLINE, 3)

    def handles(self, drawlist, frames_2d):
        """The edge handles of the one axis that has a limit and faces the camera."""
        out = FrameWidgetOut()
        for axis in range(3):
            seen = frames_2d[axis]
            if seen.angle <= 0 or abs(seen.viewing_angle.x) < FACING:
                continue
            out.visible, out.axis = True, axis
            for edge, centre in enumerate((seen.minimum, seen.maximum)):
                handle = drawing.Handle()
                if not imgui.GetIO().KeyAlt:
                    handle = drawing.handle_button(AXIS_NAMES[axis] + EDGES[edge], centre, px(HANDLE_BUTTON))
                drawing.handle_dot(drawlist, centre, handle.hovered or handle.active)
                out.hovered |= handle.hovered
                out.active |= handle.active
                out.activated |= handle.activated
                out.deactivated |= handle.released
                if handle.hovered or handle.held:
                    out.edge = edge
        return out

    def drag(self, drawlist, scene, handles, draw_scale):
        axis, edge = handles.axis, handles.edge
        frame = self.frames[axis]
        drag = limit_frames.drag_angle(frame.matrix, self.press_point, self.current_point, self.previous_drag)
        self.previous_drag = drag
        if imgui.GetIO().KeyCtrl:
            limit, half = limit_frames.asymmetric_range(frame.angle, drag, edge)
            self.offset = Matrix.fromAngleAxis(half, Vector(1, 0, 0))
        else:
            limit = limit_frames.symmetric_range(frame.angle, drag, edge)
        turned = frame.matrix * self.offset
        if self.parse_options()["drawGrid"]:
            limit_drawing.grid(turned, STROKES[axis])
        position = self.project(frame.matrix.translation())
        limit_drawing.fan(drawlist, self.project, position, -limit / 2, limit / 2, turned, FILLS[axis],
                          STROKES[axis], draw_scale)
        drawing.hud_box(drawlist, self.hud, "%s: %d°" % ("XYZ"[axis], round(math.degrees(limit))))
        if handles.deactivated:
            self.apply_range(limit, turned, axis, scene)
            self.offset = Matrix()

    def apply_range(self, limit, turned, axis, scene):
        """Writes the turned frame as the lead's parent frame and the limit of the axis."""
        parent = limit_frames.parent_matrix(self.lead_parent, scene)
        rotation = tm.math.toMatrix(turned.rotation() * AXIS_ROTATIONS[axis].conjugated())
        translation = Matrix.fromTranslation(self.lead["parentFrame"].translation())
        frame = translation * tm.math.toMatrix(parent.inverted().rotation()) * rotation
        set_attr(self.lead, "parentFrame", frame, Kind.kMatrix4)
        limits = components(self.lead["limitRange"])
        limits[axis] = abs(limit)
        set_attr(self.lead, "limitRange", Euler(*limits), Kind.kAngular3)
        if self.mirror:
            self.mirror_limits(frame, Euler(*limits), scene)

    def mirror_limits(self, frame, limits, scene):
        symmetry_axis = tm.registry.ctx("Symmetry").axis
        world = axis_matrix(self.lead_parent, symmetry_axis, scene)
        world = tm.math.setRotation(world, world.rotation() * frame.rotation())
        reflected = tm.math.reflect(world, reflection_axis(symmetry_axis))
        mirrored = axis_matrix(self.mirror_parent, symmetry_axis, scene).inverted() * reflected
        mirrored = tm.math.setTranslation(mirrored, self.mirror["parentFrame"].translation())
        set_attr(self.mirror, "parentFrame", mirrored, Kind.kMatrix4)
        set_attr(self.mirror, "limitRange", limits, Kind.kAngular3)

    def on_mouse_press(self, event):
        self.previous_drag = 0.0
        if event.type != "LEFTMOUSE":
            return False
        if imgui.GetIO().WantCaptureMouse:
            return True
        hit = tm.hid.mouseRaycast().entity
        operator.execute("select", entities=[hit] if hit else [])
        return True

    def on_mouse_move(self, event):
        if not self.lead or self.frames is None:
            return super().on_mouse_move(event)
        matrix = self.frames[self.current_axis].matrix
        origin = matrix.translation()
        _crossed, point, _t = tm.math.linePlaneIntersection(tm.math.xAxis(matrix), origin, event.nearPosition,
                                                             event.farPosition)
        self.current_point = origin + tm.math.normalise(point - origin)
        return True


def register():
    gizmo.register(AngularLimit)


def unregister():
    gizmo.unregister(AngularLimit)
