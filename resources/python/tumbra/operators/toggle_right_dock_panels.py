"""Showing a tab of the right dock, or closing the dock when that tab shows already."""

from tumbra import layout, operator
from tumbra.operator import Operator
from tumbra.operators import registrar

# The place of the right dock among the main body's sizes.
RIGHT_DOCK = 2


def toggle_panel(name):
    body, dock = layout.find("mainBody"), layout.find("rightDock")
    was_open = body.get_sizes()[RIGHT_DOCK] > 0
    was_showing = dock.get_index()
    tab = dock.find_tab(name)
    dock.set_index(tab)
    if not was_open or was_showing == tab:
        operator.execute("toggleRightDock")


class ToggleHotkeys(Operator):
    name = "toggleHotkeys"
    label = "Toggle Hotkeys"
    is_internal = True
    tab = "hotkeys"

    def execute(self, context):
        toggle_panel(self.tab)
        return self.Finished


def right_dock_tab(op_name, label, tab):
    return type(op_name[0].upper() + op_name[1:], (ToggleHotkeys,), {"name": op_name, "label": label, "tab": tab})


ToggleHistory = right_dock_tab("toggleHistory", "Toggle History", "history")
ToggleProperties = right_dock_tab("toggleProperties", "Toggle Properties", "properties")
ToggleOptions = right_dock_tab("toggleOptions", "Toggle Options", "options")

register, unregister = registrar(ToggleHotkeys, ToggleHistory, ToggleProperties, ToggleOptions)
