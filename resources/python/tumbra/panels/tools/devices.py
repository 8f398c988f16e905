"""What the interface knows of the input devices, for developers."""

import imgui
import tumbrac as tm

from shared import px
from tumbra import layout, operator
from tumbra.widgets.mouse_device import MouseDevice
from tumbra.widgets.text_field import TextField

APP = tm.registry.ctx("ApplicationStateComponent")
MANIPULATOR = tm.registry.ctx("Manipulator")


def readings():
    """The labelled texts the fields show."""
    modal = operator.active()
    hovered = MANIPULATOR.hovered
    return (
        ("Hover", layout.currently_hovered()),
        ("Focus", layout.currently_focused()),
        ("Op", str(modal) if modal is not None else "None"),
        ("Marker", tm.scene.getName(hovered) if hovered else "None"),
        ("Nav", str(bool(APP.isNavigating))),
        ("Capture", str(bool(imgui.GetIO().WantCaptureMouse))),
    )


class Devices(layout.ScrollArea):
    Background = 0xFF222222
    Focusable = True

    def __init__(self, name, parent):
        super().__init__(name, parent)
        self.setFlexGrow(1)
        body = layout.Node(self.container())
        body.setPadding(px(5))
        body.setGap(px(5))
        self.mouse = MouseDevice(body)
        self.fields = [TextField(body) for _reading in readings()]

    def draw(self):
        self.mouse.draw()
        for field, (label, text) in zip(self.fields, readings()):
            field.draw(label, text)
        super().draw()
