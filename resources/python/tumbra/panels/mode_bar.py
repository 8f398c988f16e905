"""The mode bar below the header: one text button per interaction mode."""

import os

import tumbrac as tm

from shared import px
from tumbra import layout, operator
from tumbra.widgets import text_button

# Label, mode, tooltip and whether it needs the developer variable, in display order.
MODES = (
    ("Shape", tm.kShapeMode, "Shape Mode", False),
    ("Limit", tm.kLimitMode, "Limit Mode", False),
    ("Scale", tm.kSceneScaleMode, "Scale Mode", False),
    ("Pose", tm.kLiveMode, "Live Mode", False),
    ("Perf", tm.kPerformanceMode, "Performance Mode", True),
    ("Play", tm.kPlaybackMode, "Playback Mode", False),
)


def shown_modes():
    developer = bool(os.environ.get("TUMBRA_DEVELOPER"))
    return [(label, mode, tooltip) for label, mode, tooltip, needs in MODES if developer or not needs]


class ModeBar(layout.Panel):
    Background = 0xFF333333
    UpdateOn = (tm.UiChange.Selection, tm.UiChange.Mode)

    def __init__(self, name, parent):
        super().__init__(name, parent)
        self.setFlexDirection(layout.FlexDirection.Row)
        self.setHeight(px(30))
        self.setPadding(px(1))
        self.modes = Modes("modes2", self)


class Modes(layout.Panel):
    def __init__(self, name, parent):
        super().__init__(name, parent)
        self.setFlexDirection(layout.FlexDirection.Row)
        self.setPadding(px(3))
        self.setPadding(px(10), edge=layout.Edge.Right)
        self.buttons = [(text_button.TextButton(self, width=40),) + mode for mode in shown_modes()]

    def draw(self):
        super().draw()
        current = tm.getMode()
        clicked = False
        for button, label, mode, tooltip in self.buttons:
            if button.draw(label, toggled=mode == current):
                operator.execute("setMode", mode)
                clicked = True
            if layout.intersect(button):
                layout.set_tooltip(tooltip)
        if clicked:
            layout.setup(self.parent())
