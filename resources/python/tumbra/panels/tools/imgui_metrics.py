"""Dear ImGui's metrics window, held inside the panel."""

import imgui

from shared import px
from tumbra import layout


class ImguiMetrics(layout.Panel):
    Background = 0xFF111111

    def __init__(self, name, parent):
        super().__init__(name, parent)
        self.setMargin(px(5))
        self.setFlexGrow(1)

    def draw(self):
        container = self.container()
        size = container.getSize()
        imgui.SetNextWindowPos(container.getTopLeft())
        imgui.SetNextWindowSizeConstraints(size, size)
        imgui.ShowMetricsWindow()
        super().draw()
