"""Docks: a header of tabs over a body that shows one page panel at a time."""

import imgui
import tumbrac as tm
from shared import px
from tumbra import layout

# Dock name to the index of its current tab; module state, so that it survives a reload.
g_indices = {}

HEADER = 0xFF222222
TAB = 0xFF333333
TAB_ACTIVE = 0xFF444444
TAB_HOVERED = 0xFF555555
LIGHT_EDGE = 0xFF555555
DARK_EDGE = 0xFF111111
LABEL = 0xFFFFFFFF
# Unscaled pixels.
TAB_PADDING = 5
TAB_MINIMUM = 100
VERTICAL_HEADER_MINIMUM = 200


class Tab(tm.widgets.Widget):
    """The button of one page in a dock's header."""

    def __init__(self, parent, label, index, orientation):
        super().__init__(parent)
        self.label = label
        self.index = index
        self.orientation = orientation
        text = imgui.CalcTextSize(label)
        width = max(text.x + 2 * px(TAB_PADDING), px(TAB_MINIMUM))
        if orientation == Dock.Vertical:
            self.setWidth(width)
        else:
            self.setMaxWidth(width)
        self.setMinWidth(width)
        self.setHeight(text.y + 2 * px(TAB_PADDING))
        self.setPadding(px(TAB_PADDING), layout.Edge.Left)
        self.setFlexGrow(1)

    def draw(self, active=False):
        """Draws the tab; whether it was clicked."""
        area = layout.MouseArea(self)
        hovered = area.is_hovered()
        background = TAB_HOVERED if hovered else TAB_ACTIVE if active else TAB
        top_left, bottom_right = self.getTopLeft(), self.getBottomRight()
        left, top, right, bottom = top_left.x, top_left.y, bottom_right.x, bottom_right.y
        drawlist = self.getDrawList()
        drawlist.AddRectFilled(top_left, bottom_right, background)
        drawlist.AddLine(imgui.ImVec2(left, top), imgui.ImVec2(left, bottom), LIGHT_EDGE)
        drawlist.AddLine(imgui.ImVec2(right - 1, top), imgui.ImVec2(right - 1, bottom), DARK_EDGE)
        drawlist.AddLine(imgui.ImVec2(left, top), imgui.ImVec2(right, top), LIGHT_EDGE)
        # A bottom line in the tab's own colour joins the active tab to its page.
        drawlist.AddLine(imgui.ImVec2(left, bottom), imgui.ImVec2(right, bottom), background, 5)
        text = imgui.CalcTextSize(self.label)
        where = imgui.ImVec2(left + px(TAB_PADDING), top + (bottom - top - text.y) / 2)
        drawlist.AddText(where, LABEL, self.label)
        return area.is_clicked()


class Dock(layout.Panel):
    """Pages made with `add_tab`, one shown at a time, chosen by its tab."""

    Vertical = 0
    Horizontal = 1
    Background = 0xFF111111
    orientation = Vertical

    def __init__(self, name, parent):
        super().__init__(name, parent)
        self.setFlexDirection(layout.FlexDirection.Column)
        self.header = layout.Node(self, 0)
        self.header.setName("header")
        self.header.setFlexDirection(layout.FlexDirection.Row)
        self.header.setFlexWrap(layout.Wrap.Wrap)
        self.header.setGap(1)
        if self.orientation == Dock.Vertical:
            self.header.setMinWidth(px(VERTICAL_HEADER_MINIMUM))
        self.body = layout.Node(self, 1)
        self.body.setName("body")
        self.body.setFlexGrow(1)
        self.pages = []
        self.tabs = []
        g_indices[name] = 0

    def add_tab(self, name, label, panel_cls):
        page = panel_cls(name, self.body)
        page.setFlexGrow(1)
        for earlier, _label in self.pages:
            earlier.hide()
        page.show()
        self.pages.append((page, label))
        self.tabs.append(Tab(self.header, label, len(self.pages) - 1, self.orientation))
        self.request_update()
        return page

    def update(self):
        current = self.get_index()
        for index, (page, _label) in enumerate(self.pages):
            if index == current:
                page.show()
            else:
                page.hide()

    def draw(self):
        super().draw()
        self.fill(self.header, HEADER)
        current = self.get_index()
        for tab in self.tabs:
            if tab.draw(active=tab.index == current):
                self.set_index(tab.index)

    def set_index(self, index):
        g_indices[self.name()] = min(index, len(self.pages) - 1)
        self.request_update()

    def get_index(self):
        return g_indices.get(self.name(), 0)

    def find_tab(self, name):
        for index, (page, _label) in enumerate(self.pages):
            if page.name() == name:
                return index
        return -1

    def show_animated(self):
        self.show()

    def hide_animated(self):
        self.hide()


class HorizontalDock(Dock):
    orientation = Dock.Horizontal


class VerticalDock(Dock):
    orientation = Dock.Vertical

    def __init__(self, name, parent):
        super().__init__(name, parent)
        self.setFlexGrow(1)
