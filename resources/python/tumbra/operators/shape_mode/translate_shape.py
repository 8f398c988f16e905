"""Moving the shapes of the selected markers by dragging in the viewport."""

import tumbrac as tm

from tumbra.operator import ERROR, Operator, ScalarOption
from tumbra.operators import registrar
from tumbra.operators.entities import by_name, is_live, scene_of, selected_markers
from tumbra.operators.shape_mode import symmetry
from tumbra.operators.shape_mode.shape_values import PreviewedShapeEdit, read

host = tm.host.getInterface()
BUTTONS = ("LEFTMOUSE", "MIDDLEMOUSE", "RIGHTMOUSE")


def is_mesh(marker):
    return marker["shapeType"] == int(tm.kMesh)


def on_centre_plane(lead, scene):
    """Whether the lead's centre lies within the symmetry radius of the symmetry plane."""
    settings = symmetry.settings()
    coordinate = symmetry.coordinate(settings.axis)
    if coordinate is None:
        return True
    if symmetry.is_origin_axis(settings.axis):
        centre = tm.math.toTranslation(tm.scene.getOriginMatrix(lead))
    else:
        centre = tm.math.toTranslation(tm.scene.getShapeMatrix(lead, scene))
    return abs(getattr(centre, coordinate)) <= settings.radius


class ShapeDrag(PreviewedShapeEdit, Operator):
    """Shape Mode drags: a press steps at once, a release finishes."""

    panel = "viewport"
    mode = tm.kShapeMode
    is_global = True
    is_tool = True
    is_undoable = True

    def modal(self, context, event):
        if event.type in BUTTONS and event.value == "PRESS":
            self.step(event)
        elif event.type in BUTTONS and event.value == "RELEASE":
            return self.Finished
        return super().modal(context, event)

    def on_press(self, context, event):
        return self.RunningModal

    def on_drag_begin(self, context, event):
        self.step(event)

    def on_drag(self, context, event):
        self.step(event)


class TranslateShape(ShapeDrag):
    name = "translateShape"
    label = "Translate Shape"
    icon = "Translate"
    is_continuous = False
    options = [ScalarOption("sensitivity", 1.0, min=0.1, max=5.0)]

    def execute(self, context):
        lead = tm.registry.ctx("Selection").lead
        markers = selected_markers()
        if not is_live(lead) or not markers:
            return self.Cancelled
        if any(is_mesh(marker) for marker in markers):
            self.report("Cannot translate mesh marker.", ERROR)
            return self.Cancelled
        scene = scene_of(context)
        self.lead = str(lead)
        self.sensitivity = self.parse_options()["sensitivity"]
        self.before = read(markers, ("shapeOffset",))
        self.after = read(markers, ("shapeOffset",))
        partner = symmetry.mirrored_partner(lead)
        self.mirror = str(partner) if partner else None
        self.locked = on_centre_plane(lead, scene)
        return self.RunningModal

    def step(self, event):
        scene = scene_of(self.context)
        axis = symmetry.settings().axis
        coordinate = symmetry.coordinate(axis)
        delta = tm.types.Vector(event.mouseRelativePosition3d)
        if self.locked and coordinate is not None:
            setattr(delta, coordinate, 0.0)
        lead = by_name(self.lead)
        if symmetry.is_origin_axis(axis) and lead is not None:
            rest = tm.math.invert(tm.scene.getRestMatrix(lead, scene))
            delta = tm.math.transformVector(tm.scene.getOriginMatrix(lead), tm.math.transformVector(rest, delta))
        for name, shape in self.before.items():
            marker = by_name(name)
            if marker is None:
                continue
            moved = tm.types.Vector(delta)
            if name == self.mirror and coordinate is not None:
                setattr(moved, coordinate, -getattr(moved, coordinate))
            local = tm.math.transformVector(tm.math.invert(symmetry.axis_frame(marker, axis, scene)), moved)
            local = tm.math.transformVector(tm.math.invert(tm.scene.getScaleMatrix(marker)), local)
            offset = shape["shapeOffset"] + local * self.sensitivity
            self.after[name] = {"shapeOffset": offset}
            host.setLinear3(marker, "shapeOffset", offset, False)

    def on_finished(self, context):
        self.redo()
        for name, shape in self.after.items():
            offset = shape["shapeOffset"]
            self.report("Translated %s = (%.2f, %.2f, %.2f)" % (name, offset.x, offset.y, offset.z))


register, unregister = registrar(TranslateShape)
