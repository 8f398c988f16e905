"""The current scene's frame buffers and frame counters, for developers."""

import tumbrac as tm

from shared import px
from tumbra import layout
from tumbra.widgets import spacer
from tumbra.widgets.text_field import TextField
from tumbra.widgets.text_drawing import left_inset, text_vcentred

HOST = tm.host.getInterface()
APP = tm.registry.ctx("ApplicationStateComponent")
TITLE = 0xFFEEEEEE
# Buffer views by title and buffer type.
VIEWS = (("Animation", 0), ("Simulation", 1), ("Output", 2))


def counters():
    """The frame counters by label, as integers."""
    scene = tm.scene.getCurrent()
    return (
        ("Frame", tm.scene.getCurrentFrame(scene)),
        ("Index", tm.scene.getCurrentIndex(scene)),
        ("Simulation", tm.scene.getSimulationFrame(scene)),
        ("Simulation Target", tm.scene.getSimulationFrameTarget(scene)),
        ("Host", HOST.getAbsoluteFrame()),
        ("App", APP.currentFrame),
    )


class Buffers(layout.Panel):
    Background = 0xFF222222
    Focusable = True
    UpdateOn = (tm.UiChange.State,)

    def __init__(self, name, parent):
        super().__init__(name, parent)
        self.setFlexGrow(1)
        self.setGap(px(5))
        self.setPadding(px(5))
        self.views = []
        for title, kind in VIEWS:
            label = layout.Node(self)
            label.setHeight(px(20))
            self.views.append((label, title, kind, tm.widgets.Buffer(self)))
        self.fields = [TextField(self, label_width=120) for _counter in counters()]
        self.note = layout.Node(self)
        self.note.setHeight(px(20))
        spacer.Vertical(self)

    def draw(self):
        drawlist = self.getDrawList()
        scene = tm.scene.getCurrent()
        for label, title, kind, view in self.views:
            text_vcentred(drawlist, left_inset(label), label, title, TITLE)
            view.draw(kind, scene)
        for field, (label, value) in zip(self.fields, counters()):
            field.draw(label, "%d" % value)
        text_vcentred(drawlist, left_inset(self.note), self.note, "NOTE: For developers", TITLE)
        super().draw()
