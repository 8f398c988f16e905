"""The instrument rack: a fixed arrangement of instrument cards that has no effect on the
scene."""

import imgui
from tumbrac import widgets as tw

from shared import px
from tumbra import icons, layout
from tumbra.widgets import spacer


def card(parent, width):
    node = layout.Node(parent)
    node.setMaxWidth(px(width))
    node.setFlexGrow(1)
    return node


class PinchCard:
    """A card of two sliders under a header of buttons."""

    SLIDERS = (("Stiffness", 0.0, 3.0, 1.5), ("Damping", 0.0, 1.0, 0.25))

    def __init__(self, parent):
        self.node = card(parent, 300)
        self.header = layout.Node(self.node)
        self.header.setFlexDirection(layout.FlexDirection.Row)
        self.header.setPadding(px(3))
        self.header.setPadding(px(10), edge=layout.Edge.Horizontal)
        self.header.setGap(px(10))
        self.enable = tw.CheckButton(self.header, icons.Circle, 21)
        self.collapse = tw.CheckButton(self.header, icons.ArrowRight)
        self.label = tw.Text(self.header, "Pinch")
        spacer.Horizontal(self.header)
        self.reset = tw.CheckButton(self.header, icons.Rewind)
        self.save = tw.CheckButton(self.header, icons.SaveScene)
        body = layout.Node(self.node)
        body.setPadding(px(5))
        body.setGap(px(5))
        self.sliders = [(tw.SliderScalar(body, label, minVal=low, maxVal=high), value)
                        for label, low, high, value in self.SLIDERS]

    def draw(self, drawlist):
        rounding = px(10)
        drawlist.AddRectFilled(self.node.getTopLeft(), self.node.getBottomRight(), 0xFF222222, rounding)
        drawlist.AddRectFilled(self.header.getTopLeft(), self.header.getBottomRight(), 0xFF447722, rounding,
                               imgui.ImDrawFlags_RoundCornersTop)
        self.enable.draw(True)
        for button in (self.collapse, self.reset, self.save):
            button.draw(False)
        self.label.draw()
        for slider, value in self.sliders:
            slider.draw(value)


class EmptyCard:
    def __init__(self, parent):
        self.node = card(parent, 200)

    def draw(self, drawlist):
        drawlist.AddRectFilled(self.node.getTopLeft(), self.node.getBottomRight(), 0xFF334411)
        drawlist.AddRect(self.node.getTopLeft(), self.node.getBottomRight(), 0xFF111111)


class InstrumentRack(layout.Panel):
    Focusable = True

    def __init__(self, name, parent):
        super().__init__(name, parent)
        self.setFlexDirection(layout.FlexDirection.Row)
        self.setPadding(px(5))
        self.setGap(px(5))
        self.cards = []

    def update(self):
        for old in self.cards:
            self.removeChild(old.node)
        self.cards = [PinchCard(self), EmptyCard(self), EmptyCard(self)]

    def draw(self):
        super().draw()
        drawlist = self.getDrawList()
        for each in self.cards:
            each.draw(drawlist)
