"""A label and a row of three scalar sliders: the common part of the colour
and three-component editors."""

import tumbrac as tm
from imgui import ImVec2

from shared import px

LABEL_WIDTH = 120
LABEL_COLOR = 0xFFFFFFFF


class ThreeSliders(tm.widgets.Widget):
    def __init__(self, parent, label, names, lows, highs):
        super().__init__(parent)
        self._label = label
        self.setFlexDirection(tm.layout.FlexDirection.Row)
        self.setFlexGrow(1)
        self._text = tm.layout.Node(self)
        self._text.setWidth(px(LABEL_WIDTH))
        self._row = tm.layout.Node(self)
        self._row.setFlexDirection(tm.layout.FlexDirection.Row)
        self._row.setFlexGrow(1)
        self._row.setGap(px(3))
        self._sliders = []
        for name, low, high in zip(names, lows, highs):
            slider = tm.widgets.SliderScalar(self._row, name, minVal=low, maxVal=high)
            slider.setMinWidth(px(55))
            slider.setMinHeight(px(20))
            slider.setFlexGrow(1)
            self._sliders.append(slider)

    def draw_sliders(self, values):
        """(edited, editing, the three slider values) after drawing the label and the sliders."""
        top_left = self._text.getTopLeft()
        self.getDrawList().AddText(ImVec2(top_left.x, top_left.y + px(2.5)), LABEL_COLOR, self._label)
        results = [slider.draw(value) for slider, value in zip(self._sliders, values)]
        edited = any(result.edited for result in results)
        editing = any(result.editing for result in results)
        return edited, editing, [result.value for result in results]

    def isHovered(self):
        return any(slider.isHovered() for slider in self._sliders)
