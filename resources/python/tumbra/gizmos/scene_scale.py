"""The gizmo that sets the scene's scale by dragging the head of a reference human."""

import imgui
import tumbrac as tm

import tracy
from shared import px
from tumbra import gizmo, operator
from tumbra.gizmos import drawing

Vector = tm.types.Vector

# The reference human's height, cm.
HUMAN_HEIGHT = 190
# The scene scale is held between 1/LIMIT and LIMIT.
LIMIT = 100


def set_scene_scale(scene, scale, undoable):
    # The options by position: `name` would be taken for the operator's name.
    operator.execute("setAttr", "sceneScale", scale, tm.PropertyType.kScalar, [scene], undoable=undoable)


class SceneScale(gizmo.Gizmo):
    """Manage selection and draw the gizmo"""

    name = "sceneScale"
    label = "Scene Scale"
    icon = "Scale2"
    clip = True

    def __init__(self, parent):
        super().__init__(parent)
        self.editing = False
        self.edited = False
        self.dragging = False
        self.human_height = HUMAN_HEIGHT
        self.z_up = tm.upAxis() == "z"
        self.scale_at_press = 1.0
        self.scale = 1.0
        self.hud_row, self.hud = drawing.bottom_hud(self)

    def head(self, scale):
        height = self.human_height * scale
        return Vector(0, 0, height) if self.z_up else Vector(0, height, 0)

    @tracy.zone("SceneScale.draw")
    def draw_with_context(self, context):
        if imgui.GetIO().KeyAlt:
            return
        super().draw_with_context(context)
        self.scale = round(context.scene["sceneScale"], 2)
        drawlist = self.getDrawList()
        centre = drawing.project(self, self.head(self.scale))
        handle = drawing.handle_button("sceneScaleWidget", centre, px(30))
        drawing.handle_dot(drawlist, centre, handle.hovered or handle.active)
        if handle.activated:
            self.dragging = True
            self.scale_at_press = self.scale
        self.editing, self.edited = handle.active, handle.released
        if self.editing or self.edited:
            drawing.hud_box(drawlist, self.hud, "Scene Scale: %.2f" % self.scale)

    @tracy.zone("SceneScale.on_mouse_move")
    def on_mouse_move(self, event):
        if not (self.editing or self.dragging):
            return super().on_mouse_move(event)
        point = tm.math.lineLineIntersection(Vector(0, 0, 0), self.head(self.scale), event.nearPosition,
                                             event.farPosition)
        height = point.z if self.z_up else point.y
        height = min(max(height, self.human_height / LIMIT), self.human_height * LIMIT)
        self.scale = round(height / self.human_height, 2)
        set_scene_scale(tm.scene.getCurrent(), self.scale, False)
        return True

    @tracy.zone("SceneScale.on_mouse_release")
    def on_mouse_release(self, event):
        self.dragging = False
        if self.editing or self.edited:
            scene = tm.scene.getCurrent()
            set_scene_scale(scene, self.scale_at_press, False)
            set_scene_scale(scene, self.scale, True)
        return super().on_mouse_release(event)


def register():
    gizmo.register(SceneScale)


def unregister():
    gizmo.unregister(SceneScale)
