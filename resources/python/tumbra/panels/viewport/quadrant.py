"""One 3D view of the viewport panel, bound to a viewport entity."""

import imgui
import tumbrac as tm
from tumbrac import widgets

from shared import px
from tumbra import events, gizmo, layout, util
from tumbra.panels.viewport.quadrant_toolbar import QuadrantToolbar
from tumbra.widgets import camera_reticle

OUTLINE = 0xFF444444
OUTLINE_ACTIVE = 0xFF666666
OUTLINE_SELECTED = 0xFFFFFFEE
SELECTED = (tm.types.SelectionState.kLead, tm.types.SelectionState.kActive)

# The one quadrant in which the panel's gizmo is drawn.
g_active = {"quadrant": None}


def active():
    return g_active["quadrant"]


def set_active(quadrant):
    g_active["quadrant"] = quadrant


class Quadrant(widgets.Widget):
    """Writes its rectangle into its viewport entity and renders the scene there."""

    def __init__(self, parent, viewport, panel):
        super().__init__(parent)
        self.setFlexGrow(1)
        self.panel = panel
        self.viewport = util.CachedEntity(viewport)
        self.camera = util.CachedEntity(viewport["camera"])
        self.toolbar = QuadrantToolbar(self, {"viewport": self.viewport, "camera": self.camera})
        self.gate_mask = camera_reticle.GateMask(self)

    def entity(self):
        return self.viewport.entity

    def update(self):
        self.viewport.commit()
        self.camera.commit()

    def draw(self):
        if self.viewport.dirty() or self.camera.dirty():
            layout.request_update(self)
        if self.camera["drawGateMask"]:
            self.gate_mask.set_opacity(self.camera["drawGateMaskOpacity"])
            self.gate_mask.draw()
        super().draw()
        imgui.SetItemAllowOverlap()
        if self.isHovered():
            imgui.GetIO().WantCaptureMouse = False
        tm.render.scene(self.entity())
        if self is active():
            current = self.panel.get_gizmo()
            if current is not None:
                current._draw(gizmo.get_context())
        self.outline()
        self.toolbar.draw()

    def outline(self):
        color, thickness = (OUTLINE_ACTIVE if self is active() else OUTLINE), 1
        if tm.scene.getSelectionState(self.entity()) in SELECTED:
            color, thickness = OUTLINE_SELECTED, 2
        self.getDrawList().AddRect(self.getTopLeft(), self.getBottomRight(), color, 0.0, 0, px(thickness))

    def onActivated(self):
        tm.scene.getCurrent()["activeViewport"] = self.entity()
        if self is not active():
            set_active(self)
            events.event_bus.dispatch("quadrantChanged", self)

    def onResized(self, size):
        self.viewport.entity["width"], self.viewport.entity["height"] = int(size.x), int(size.y)

    def onMoved(self, top_left):
        self.viewport.entity["x"], self.viewport.entity["y"] = int(top_left.x), int(top_left.y)
