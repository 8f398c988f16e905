"""The current scene's undo history: one row per batch, the cursor marked."""

import logging

import tumbrac as tm

from shared import px
from tumbra import layout, undo
from tumbra.widgets.collapsing_header import CollapsingHeader
from tumbra.widgets.history_item import HistoryItem
from tumbra.widgets.slider_number import SliderNumber
from tumbra.widgets.text_drawing import shown


def current_queue():
    return undo.get_queue(tm.scene.getCurrent())


class HistoryScrollArea(layout.ScrollArea):
    Clip = True

    def __init__(self, name, parent):
        super().__init__(name, parent)
        self.items = []

    def update(self):
        super().update()
        container = self.container()
        container.removeAllChildren()
        self.items = [HistoryItem(container) for _batch in current_queue().get_stack()]

    def draw(self):
        queue = current_queue()
        stack, batches, cursor = queue.get_stack(), queue.get_batch(), queue.get_cursor()
        if len(stack) > len(self.items):
            self.report("History should have been updated", logging.DEBUG)
            self.request_update()
            return
        for index, (item, tick) in enumerate(zip(self.items, stack)):
            label = ", ".join(str(operator) for operator in batches[tick])
            item.draw(shown(label), cursor=index == cursor)
        super().draw()


class History(layout.Panel):
    Background = 0xFF111111
    Focusable = True
    UpdateOn = (tm.UiChange.Execution, tm.UiChange.Undo)

    def __init__(self, name, parent):
        super().__init__(name, parent)
        self.setMinWidth(px(100))
        self.setMinHeight(px(150))
        self.setFlexGrow(1)
        self.position = SliderNumber(self, "Stack Position", editable=False)
        self.size = SliderNumber(self, "Stack Size", editable=False)
        self.header = CollapsingHeader(self, "History")
        self.rows = HistoryScrollArea("historyScrollArea", self)

    def update(self):
        self.rows.request_update()

    def draw(self):
        queue = current_queue()
        self.position.draw(queue.get_cursor() + 1)
        self.size.draw(len(queue.get_stack()))
        self.header.draw(opened=True)
        super().draw()
