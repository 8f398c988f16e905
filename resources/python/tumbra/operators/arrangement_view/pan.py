"""Panning a grid by dragging."""

from tumbra.operators import registrar
from tumbra.operators.arrangement_view.grid_drag import GridDrag, panel_option


class PanGrid(GridDrag):
    name = "panGrid"
    label = "Pan Grid"
    options = [panel_option()]

    def pressed(self):
        self.start = self.grid.get_pan()

    def step(self, event):
        dx, dy = self.moved()
        self.grid.set_pan(type(self.start)(self.start.x + dx, self.start.y + dy))

    def on_finished(self, context):
        end = self.grid.get_pan()
        self.report("Pan Grid (%.1f, %.1f) -> (%.1f, %.1f)" % (self.start.x, self.start.y, end.x, end.y))


register, unregister = registrar(PanGrid)
