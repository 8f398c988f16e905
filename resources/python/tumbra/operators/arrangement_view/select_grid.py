"""Selecting in a grid with a dragged rectangle."""

import imgui
import tumbrac as tm

from tumbra.operators import registrar
from tumbra.operators.arrangement_view.grid_drag import GridDrag, mouse, panel_option


class SelectGrid(GridDrag):
    name = "selectGrid"
    label = "Select Grid"
    options = [panel_option()]

    def step(self, event):
        top_left = imgui.ImVec2(*self.relative(self.press))
        bottom_right = imgui.ImVec2(*self.relative(mouse()))
        self.grid.set_selection_rectangle(tm.types.Rect2D(top_left, bottom_right))


register, unregister = registrar(SelectGrid)
