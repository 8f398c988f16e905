"""The gizmo that selects the marker under the mouse."""

import imgui
import tumbrac as tm

from tumbra import gizmo, operator


class Select(gizmo.Gizmo):
    """Select via viewport

    The window event is used to determine what to select"""

    name = "select"
    label = "Select"
    icon = "CursorFilled"
    options = [
        gizmo.BooleanOption("append", False, optional=True, help="Append to the current selection"),
        gizmo.BooleanOption("toggle", False, optional=True, help="Toggle current selection on or off"),
    ]

    def on_mouse_press(self, event):
        if event.type != "LEFTMOUSE":
            return False
        if imgui.GetIO().WantCaptureMouse:
            return True
        hit = tm.hid.mouseRaycast().entity
        options = self.parse_options()
        operator.execute("select", entities=picked(hit, options.get("append", event.shift),
                                          options.get("toggle", event.ctrl)))
        return True


def picked(hit, append, toggle):
    """The selection after a click on `hit`, the null entity on empty space (which the
    scene leaves out of a selection)."""
    if toggle:
        selection = tm.scene.getSelection()
        return [entity for entity in selection if entity != hit] + ([] if hit in selection else [hit])
    if append:
        return tm.scene.getSelection() + [hit]
    return [hit]


def register():
    gizmo.register(Select)


def unregister():
    gizmo.unregister(Select)
