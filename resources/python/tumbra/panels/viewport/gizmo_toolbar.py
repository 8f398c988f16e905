"""The column of gizmo buttons at the viewport's left edge: the gizmos the
current mode offers, the selected one checked."""

import logging

import imgui
import tumbrac as tm
from tumbrac import widgets

from shared import px
from tumbra import gizmo, icons, layout

WIDTH = 32
PADDING = 4
GAP = 4
BUTTON_SIZE = 24

# Mode to (gizmo names in toolbar order, position selected at start).
GIZMOS = {
    int(tm.kShapeMode): (("select", "trs"), 1),
    int(tm.kLimitMode): (("select", "angularLimit"), 1),
    int(tm.kLiveMode): (("select", "playInstrument"), 1),
    int(tm.kPerformanceMode): (("select", "playInstrument"), 0),
    int(tm.kPlaybackMode): (("select", "light"), 1),
    int(tm.kSceneScaleMode): (("sceneScale",), 0),
}

# Mode to the position selected in it, for the whole run.
g_selected = {mode: start for mode, (_names, start) in GIZMOS.items()}


def offered(mode):
    """The gizmo names a mode offers (none for a mode without a row)."""
    return GIZMOS.get(int(mode), ((), 0))[0]


def selected(mode):
    """The name of the mode's selected gizmo, or None."""
    names = offered(mode)
    return names[g_selected[int(mode)]] if names else None


class GizmoToolbar(layout.Panel):
    UpdateOn = (tm.UiChange.Mode,)
    Background = 0xFF333333

    def __init__(self, name, parent, viewport):
        super().__init__(name, parent)
        self.viewport = viewport
        self.pending = None
        self.setWidth(px(WIDTH))
        self.column = layout.Node(self)
        self.column.setPositionType(tm.layout.Position.Absolute)
        self.column.setPosition(0, edge=tm.layout.Edge.Top)
        self.column.setPadding(px(PADDING))
        self.column.setGap(px(GAP))
        self.buttons = []  # (gizmo name, gizmo class, check button)

    def refresh_gizmo(self):
        """Makes the current mode's selected gizmo the viewport's at the next update."""
        self.pending = selected(tm.getMode())
        self.request_update()

    def update(self):
        mode = tm.getMode()
        names = offered(mode)
        if self.pending is not None:
            self.viewport.set_gizmo(self.pending)
            if self.pending in names:
                g_selected[int(mode)] = names.index(self.pending)
            self.pending = None
        self.column.removeAllChildren()
        self.buttons = []
        for name in names:
            cls = gizmo.find(name)
            if cls is None:
                self.report("Could not find gizmo '%s'" % name, logging.WARNING)
                continue
            icon = getattr(icons, cls.icon, icons.Plane) if cls.icon else icons.Plane
            button = widgets.CheckButton(self.column, icon, BUTTON_SIZE)
            button.setTooltip(cls.get_tooltip())
            self.buttons.append((name, cls, button))

    def draw(self):
        super().draw()
        layout.MouseArea(self)  # clicks on the toolbar go nowhere else
        imgui.SetItemAllowOverlap()  # but to its buttons
        current = self.viewport.get_gizmo()
        for name, cls, button in self.buttons:
            if button.draw(isinstance(current, cls)):
                self.pending = name
                self.request_update()
            if button.isHovered():
                tooltip = button.getTooltip()
                imgui.SetTooltip("%s - %s" % (cls.label, tooltip) if tooltip else cls.label)
