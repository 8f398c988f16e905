"""Showing and hiding the panel "/outliner"."""

from tumbra.operators import registrar
from tumbra.operators.panel_toggle import PanelToggle


class ToggleOutliner(PanelToggle):
    name = "toggleOutliner"
    label = "Toggle Outliner"
    target = "/outliner"


register, unregister = registrar(ToggleOutliner)
