"""Showing and hiding the panel "dependencyGraph"."""

from tumbra.operators import registrar
from tumbra.operators.panel_toggle import PanelToggle


class ToggleDependencyGraph(PanelToggle):
    name = "toggleDependencyGraph"
    label = "Toggle Dependency Graph"
    target = "dependencyGraph"


register, unregister = registrar(ToggleDependencyGraph)
