"""Every hotkey binding, one section per scope."""

import imgui
import tumbrac as tm

from shared import px
from tumbra.panels.tools import within
from tumbra import hotkeys, layout, util
from tumbra.widgets.collapsing_header import CollapsingHeader
from tumbra.widgets.tag import Tag
from tumbra.widgets.text_drawing import left_inset, text_vcentred

LABEL = 0xFFEEEEEE


def scope_title(scope):
    """"/mainBody/bodyMiddle/viewport" gives "Viewport"."""
    return util.camel_to_title(scope.rsplit("/", 1)[-1])


class Binding:
    """A row: the operator's name, and the key string as a tag in a column of its own. Its
    nodes live while it does, so that an update's new rows replace the old ones."""

    def __init__(self, parent, name, key):
        self.row = tm.layout.Node(parent)
        self.row.setFlexDirection(layout.FlexDirection.Row)
        self.row.setPadding(px(5), edge=layout.Edge.Left)
        self.row.setMinHeight(px(25))
        self.row.setAlignItems(layout.Align.Center)
        self.label = util.camel_to_title(name)
        self.name = tm.layout.Node(self.row)
        self.name.setFlexGrow(1)
        self.name.setHeightPercent(100)
        self.column = tm.layout.Node(self.row)
        self.column.setWidth(px(110))
        self.key = Tag(self.column, key)

    def draw(self):
        text_vcentred(self.row.getDrawList(), left_inset(self.name), self.name, self.label, LABEL)
        self.key.draw()


class Hotkeys(layout.ScrollArea):
    Background = 0xFF222222
    Focusable = True

    def __init__(self, name, parent):
        super().__init__(name, parent)
        self.setFlexGrow(1)
        self.container().setGap(0)
        self.sections = []

    def update(self):
        super().update()
        container = self.container()
        container.removeAllChildren()
        self.sections = []
        for scope, bindings in hotkeys.SHORTCUT_TO_OPERATOR.items():
            header = CollapsingHeader(container, scope_title(scope))
            rows = [Binding(container, name, key) for key, states in bindings.items()
                    for _state, name in states.items()]
            self.sections.append((header, rows))

    def draw(self):
        top_left, bottom_right = self.getTopLeft(), self.container().getBottomRight()
        self.getDrawList().PushClipRect(top_left, bottom_right, True)
        imgui.PushClipRect(top_left, bottom_right, True)
        for header, rows in self.sections:
            header.draw(opened=True)
            for row in rows:
                if within(row.row, self.scrollarea):
                    row.draw()
        # The draw list's own first: Dear ImGui's pop takes the window's clip rectangle from it.
        self.getDrawList().PopClipRect()
        imgui.PopClipRect()
        super().draw()
