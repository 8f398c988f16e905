"""Zooming a grid by dragging: horizontally, or vertically with shift held."""

import imgui

from tumbra.operator import ScalarOption
from tumbra.operators import registrar
from tumbra.operators.arrangement_view.grid_drag import GridDrag, panel_option


class ZoomGrid(GridDrag):
    name = "zoomGrid"
    label = "Zoom Grid"
    options = [panel_option(), ScalarOption("sensitivityX", 0.025), ScalarOption("sensitivityY", 0.25)]

    def pressed(self):
        self.start = self.grid.get_zoom()

    def step(self, event):
        opts = self.parse_options()
        dx, dy = self.moved()
        x, y = self.start.x, self.start.y
        if imgui.GetIO().KeyShift:
            y = self.start.y - dy * opts["sensitivityY"]
        else:
            x = self.start.x + dx * opts["sensitivityX"]
        self.grid.set_zoom(type(self.start)(x, y), imgui.ImVec2(*self.relative(self.press)))

    def on_finished(self, context):
        end = self.grid.get_zoom()
        self.report("Zoom Grid (%.1f, %.1f) -> (%.1f, %.1f)" % (self.start.x, self.start.y, end.x, end.y))


register, unregister = registrar(ZoomGrid)
