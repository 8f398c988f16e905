"""Views of the dependency graph and the scene graph, for developers."""

import tumbrac as tm

from shared import px
from tumbra import layout


class GraphPanel(layout.Panel):
    Focusable = True
    Background = 0xFF111111

    def __init__(self, name, parent):
        super().__init__(name, parent)
        self.setMinWidth(px(200))
        self.setMinHeight(px(150))
        self.setFlexGrow(1)


class DependencyGraph(GraphPanel):
    def __init__(self, name, parent):
        super().__init__(name, parent)
        self.graph = tm.widgets.Graph(self, tm.GraphType.kDependencyGraph)
        self.graph.setFlexGrow(1)

    def draw(self):
        self.graph.draw()
        super().draw()


class SceneGraph(GraphPanel):
    def draw(self):
        tm.ui.SceneGraph(self)
        super().draw()
