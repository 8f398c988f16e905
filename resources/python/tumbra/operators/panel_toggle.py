"""Showing a hidden panel and hiding a shown one."""

from tumbra import layout
from tumbra.operator import Operator


class PanelToggle(Operator):
    """Toggles the panel `target`; the panel must exist (an interface is drawn)."""

    is_internal = True
    target = ""

    def execute(self, context):
        panel = layout.find(self.target)
        if panel.visible():
            panel.hide()
        else:
            panel.show()
        return self.Finished
