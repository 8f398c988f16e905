"""Showing and hiding the panel "sceneGraph"."""

from tumbra.operators import registrar
from tumbra.operators.panel_toggle import PanelToggle


class ToggleSceneGraph(PanelToggle):
    name = "toggleSceneGraph"
    label = "Toggle Scene Graph"
    target = "sceneGraph"


register, unregister = registrar(ToggleSceneGraph)
