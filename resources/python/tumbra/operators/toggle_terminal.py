"""Showing the terminal tab of the bottom dock, or closing the dock when it shows already."""

from tumbra import layout
from tumbra.operator import Operator
from tumbra.operators import registrar

# The place of the bottom dock among the middle body's sizes.
BOTTOM_DOCK = 1
OPENED, CLOSED = [0.60, 0.40], [1.0, 0]


class ToggleTerminal(Operator):
    name = "toggleTerminal"
    label = "Toggle Terminal"
    is_internal = True

    def execute(self, context):
        middle, dock = layout.find("bodyMiddle"), layout.find("bottomDock")
        was_open = middle.get_sizes()[BOTTOM_DOCK] > 0
        was_showing = dock.get_index()
        tab = dock.find_tab("terminal")
        dock.set_index(tab)
        if not was_open or was_showing == tab:
            middle.set_target_sizes(list(OPENED if not was_open else CLOSED))
        return self.Finished


register, unregister = registrar(ToggleTerminal)
