"""Dragging a camera onto a viewport quadrant to look through it there."""

import imgui
import tumbrac as tm

import shared
from tumbra import commands, layout, operator
from tumbra.operator import EntityOption, Operator
from tumbra.operators import registrar
from tumbra.operators.entities import is_a

OUTLINE = 0xFF55FFFF
THICKNESS = 3


def viewport_panel():
    try:
        return layout.find("viewport")
    except KeyError:
        return None


class DragEntity(Operator):
    name = "dragEntity"
    label = "Drag Entity"
    icon = "Dot"
    is_drawable = True
    options = [EntityOption("entity")]

    def execute(self, context):
        self.entity = self.parse_options()["entity"]
        self.quadrant = None
        return self.RunningModal

    def modal(self, context, event):
        if event.type == "MOUSEMOVE":
            panel = viewport_panel()
            if is_a(self.entity, tm.kCamera) and panel is not None and layout.intersect(panel):
                self.quadrant = panel.hovered_quadrant()
        elif event.type == "MIDDLEMOUSE" and event.value == "RELEASE":
            if self.quadrant is None:
                return self.Cancelled
            commands.set_camera(self.entity, self.quadrant.entity())
            return self.Finished
        return self.RunningModal

    @classmethod
    def draw(cls, node):
        imgui.SetMouseCursor(imgui.ImGuiMouseCursor_ResizeAll)
        op = operator.active()
        if not isinstance(op, cls) or op.quadrant is None:
            return
        inset = shared.px(THICKNESS)
        top_left, bottom_right = op.quadrant.getTopLeft(), op.quadrant.getBottomRight()
        imgui.GetForegroundDrawList().AddRect(
            imgui.ImVec2(top_left.x + inset, top_left.y + inset),
            imgui.ImVec2(bottom_right.x - inset, bottom_right.y - inset), OUTLINE, 0.0, 0, inset)


register, unregister = registrar(DragEntity)
