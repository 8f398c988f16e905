"""Rotating the shapes of the selected markers by circling the mouse about the shape."""

import math

import imgui
import tumbrac as tm

import shared
from tumbra import operator
from tumbra.operator import WARNING
from tumbra.operators import registrar
from tumbra.operators.entities import by_name, is_live, scene_of, selected_markers
from tumbra.operators.shape_mode import symmetry
from tumbra.operators.shape_mode.translate_shape import ShapeDrag, is_mesh

host = tm.host.getInterface()
Vector = tm.types.Vector

# Directions this close count as the same: no step.
SAME_DIRECTION = 0.001
ARC_RADIUS = 75
ARC_FILL, ARC_OUTLINE = 0x550000FF, 0x330000FF
CLICK_LINE, CURRENT_LINE = 0xFFFFFFFF, 0xFF0000FF
SEGMENTS_PER_DEGREE = 0.5
SMALLEST_ARC = 0.01  # radians
AXES = {"x": tm.Axis.kX, "y": tm.Axis.kY, "z": tm.Axis.kZ}


def shape_matrix(lead, scene):
    """The lead's shape at the click, and the rest matrix it is built on."""
    rest = tm.scene.getRestMatrix(scene, scene) * tm.math.preTranslate(
        tm.scene.getRestMatrix(lead, scene), tm.scene.getPivot(lead))
    shape = tm.math.preScale(rest, tm.math.scaleFromMatrix(tm.scene.getScaleMatrix(lead)))
    shape = tm.math.preTranslate(shape, lead["shapeOffset"])
    return tm.math.preRotate(shape, lead["shapeRotation"]), rest


def direction(point, origin):
    """The unit direction from origin to point, in the screen's plane."""
    return Vector(point.x - origin.x, point.y - origin.y, 0).normalized()


def reflected(partner_rotation, partner, marker, axis, scene):
    """The partner's rotation mirrored across the symmetry plane, in the marker's own frame."""
    theirs = tm.math.rotation(symmetry.axis_frame(partner, axis, scene))
    ours = tm.math.rotation(symmetry.axis_frame(marker, axis, scene))
    mirrored = tm.math.reflect(theirs * partner_rotation, AXES[symmetry.coordinate(axis)])
    return ours.inverted() * mirrored


class RotateShape(ShapeDrag):
    name = "rotateShape"
    label = "Rotate Shape"
    icon = "Rotate2"
    is_drawable = True

    def execute(self, context):
        lead = tm.registry.ctx("Selection").lead
        markers = selected_markers()
        if not is_live(lead) or not markers:
            return self.Cancelled
        kept = []
        for marker in markers:
            if is_mesh(marker):
                self.report("Cannot rotate mesh marker.", WARNING)
            else:
                kept.append(marker)
        self.lead = str(lead)
        self.before = {str(m): {"shapeRotation": m["shapeRotation"]} for m in kept}
        self.after = {name: dict(shape) for name, shape in self.before.items()}
        self.shape, self.rest = shape_matrix(lead, scene_of(context))
        self.click = None
        return self.RunningModal

    def origin(self):
        return tm.render.worldToViewport(tm.math.toTranslation(self.shape))

    def delta_rotation(self, mouse):
        """The rotation of the mouse about the shape since the click, or None."""
        origin = self.origin()
        start, now = direction(self.click, origin), direction(mouse, origin)
        if (start - now).length() < SAME_DIRECTION:
            return None
        screen = tm.math.rotation(now, start)
        view = tm.render.getViewMatrix()
        inverse_rest = tm.math.invert(self.rest)
        return tm.math.rotation(inverse_rest * tm.math.invert(view) * tm.math.toMatrix(screen) * view * self.rest)

    def step(self, event):
        mouse = imgui.GetMousePos()
        if self.click is None or (event.type == "MIDDLEMOUSE" and event.value == "PRESS"):
            self.click = mouse
        delta = self.delta_rotation(mouse)
        if delta is None:
            return
        scene = scene_of(self.context)
        settings = symmetry.settings()
        for name in self.before:
            marker = by_name(name)
            if marker is None:
                continue
            rotation = tm.math.toQuaternion(self.before[name]["shapeRotation"]) * delta
            partner = tm.scene.findSymmetrical(marker) if settings.enabled and name != self.lead else None
            coordinate = symmetry.coordinate(settings.axis)
            if partner and str(partner) in self.before and coordinate is not None:
                theirs = tm.math.toQuaternion(self.before[str(partner)]["shapeRotation"]) * delta
                rotation = reflected(theirs, partner, marker, settings.axis, scene)
            euler = tm.math.toEulerRotation(rotation)
            self.after[name] = {"shapeRotation": euler}
            host.setAngular3(marker, "shapeRotation", euler, False)

    @classmethod
    def draw(cls, node):
        op = operator.active()
        if not isinstance(op, cls) or op.click is None:
            return
        draw_arc(op.origin(), op.click, imgui.GetMousePos())

    def on_finished(self, context):
        self.redo()
        for name, shape in self.before.items():
            rotation = shape["shapeRotation"]
            self.report("Rotated %s = (%.2f, %.2f, %.2f)" % (
                name, math.degrees(rotation.x), math.degrees(rotation.y), math.degrees(rotation.z)))


def draw_arc(origin, click, mouse):
    """The swept angle about the origin, the click and current directions and the origin."""
    drawlist = imgui.GetForegroundDrawList()
    centre = imgui.ImVec2(origin.x, origin.y)
    radius = shared.px(ARC_RADIUS)
    start = math.atan2(click.y - origin.y, click.x - origin.x)
    end = math.atan2(mouse.y - origin.y, mouse.x - origin.x)
    low, high = sorted((start, end))
    if high - low >= SMALLEST_ARC:
        segments = max(1, int(math.degrees(high - low) * SEGMENTS_PER_DEGREE))
        drawlist.PathLineTo(centre)
        drawlist.PathArcTo(centre, radius, low, high, segments)
        drawlist.PathFillConvex(ARC_FILL)
        drawlist.PathLineTo(centre)
        drawlist.PathArcTo(centre, radius, low, high, segments)
        drawlist.PathStroke(ARC_OUTLINE, True, 2.0)
    for angle, color, thickness in ((start, CLICK_LINE, 2.0), (end, CURRENT_LINE, 3.0)):
        tip = imgui.ImVec2(centre.x + radius * math.cos(angle), centre.y + radius * math.sin(angle))
        drawlist.AddLine(centre, tip, color, thickness)
    drawlist.AddCircleFilled(centre, 5.0, CLICK_LINE)


register, unregister = registrar(RotateShape)
