"""The interface explorer: the layout tree as foldable rows, and an inspector
of one node's box model."""

import math
import time

import imgui
import tumbrac as tm
from imgui import ImVec2

from shared import px
from tumbra import icons, layout
from tumbra.panels.tools import within
from tumbra.widgets import AddImage
from tumbra.widgets.text_drawing import elided, text_vcentred

ROW = 25
WHITE = 0xFFFFFFFF
PRESSED = 0xFFA68552
LIT = 0x44A68552
ODD = 0xFF181818
HIGHLIGHT = 0xFF4499EE
# The inspector's nested boxes, outermost first.
BOXES = (("margin", 0xFF557799), ("border", 0xFF7788BB), ("padding", 0xFFEE9955), ("", 0xFF993311))

# Node id to whether its row is shown; the first two levels by default.
g_unfolded = {}
# The node the tree's mouse is over, outlined on top of everything.
g_highlight = {"node": None}


def node_label(node):
    return node.getName() or node.getUniqueName()


def contains(node, inner):
    """Whether `inner` is `node` or lies below it."""
    while inner is not None:
        if inner.getId() == node.getId():
            return True
        inner = inner.getParent()
    return False


class Row:
    """A row of the tree over one layout node."""

    def __init__(self, parent, node, level):
        self.node, self.level = node, level
        self.panel = layout.ref_to_panel(node)
        self.row = tm.layout.Node(parent)
        self.row.setFlexDirection(layout.FlexDirection.Row)
        self.row.setHeight(px(ROW))
        self.row.setPadding(px(2))
        self.row.setAlignItems(layout.Align.FlexEnd)
        self.indent = self._box(15 * level)
        self.expander = self._box(15)
        self.icon = self._box(20)
        self.label = tm.layout.Node(self.row)
        self.label.setHeight(imgui.GetFontSize())
        self.label.setFlexGrow(1)
        self.label.setMargin(px(3))
        self.eye = self._box(20)
        self.row.setName(node_label(node))

    def _box(self, width):
        node = tm.layout.Node(self.row)
        node.setWidth(px(width))
        node.setHeightPercent(100)
        return node


class Outliner(layout.ScrollArea):
    Clip = True

    def __init__(self, name, parent):
        super().__init__(name, parent)
        self.setMinWidth(px(200))
        self.setMinHeight(px(200))
        self.setFlexGrow(1)
        self.container().setPadding(px(5))
        self.container().setGap(0)
        self.rows = []
        self.inspector = None

    def update(self):
        super().update()
        container = self.container()
        container.removeAllChildren()
        self.rows = []
        stack = [(layout.get_root(), 0)]
        while stack:
            node, level = stack.pop()
            if not g_unfolded.setdefault(node.getId(), level < 2):
                continue
            self.rows.append(Row(container, node, level))
            children = [node.getChild(index) for index in range(node.getChildCount())]
            stack.extend((child, level + 1) for child in reversed(children))

    def draw(self):
        drawlist = self.getDrawList()
        for index, row in enumerate(self.rows):
            if index % 2 and within(row.row, self.scrollarea):
                top_left = row.row.getTopLeft()
                drawlist.AddRectFilled(top_left, ImVec2(self.getBottomRight().x, top_left.y + px(ROW)), ODD)
        hovered = None
        for row in self.rows:
            if within(row.row, self.scrollarea) and self.draw_row(row):
                hovered = row.node
        g_highlight["node"] = hovered
        super().draw()

    def draw_row(self, row):
        """Draws a row and acts on its clicks; whether the mouse is over it."""
        drawlist = self.getDrawList()
        area = layout.MouseArea(row.row)
        label_over = imgui.IsMouseHoveringRect(row.label.getTopLeft(), row.label.getBottomRight())
        inspected = self.inspector is not None and self.inspector.is_inspected(row.node)
        fill = None
        if area.is_active() and (inspected or label_over):
            fill = PRESSED
        elif area.is_hovered() or inspected:
            fill = LIT
        if fill is not None:
            drawlist.AddRectFilled(row.row.getTopLeft(), row.row.getBottomRight(), fill)
        if row.node.getChildCount():
            arrow = icons.ArrowRight if self.unfolded_children(row.node) else icons.ArrowDown
            AddImage(drawlist, arrow, row.expander.getTopLeft(), row.expander.getBottomRight())
        kind = icons.Panel if row.panel is not None else icons.Widget
        AddImage(drawlist, kind, row.icon.getTopLeft(), row.icon.getBottomRight())
        if row.panel is not None:
            eye = icons.EyeOpen if row.node.isVisible() else icons.EyeClosed
            AddImage(drawlist, eye, row.eye.getTopLeft(), row.eye.getBottomRight())
        text_vcentred(drawlist, row.label.getTopLeft().x, row.label, node_label(row.node), WHITE)
        if area.is_clicked():
            self.clicked(row)
        return area.is_hovered()

    def unfolded_children(self, node):
        return any(g_unfolded.get(node.getChild(index).getId(), False) for index in range(node.getChildCount()))

    def clicked(self, row):
        mouse = imgui.GetMousePos()
        if self._over(row.expander, mouse):
            for index in range(row.node.getChildCount()):
                child = row.node.getChild(index).getId()
                if child in g_unfolded:
                    g_unfolded[child] = not g_unfolded[child]
            self.request_update()
        elif row.panel is not None and self._over(row.eye, mouse):
            self.toggle(row.node)
        elif self._over(row.label, mouse) and self.inspector is not None:
            self.inspector.inspect(row.node)

    @staticmethod
    def _over(node, mouse):
        top_left, bottom_right = node.getTopLeft(), node.getBottomRight()
        return top_left.x <= mouse.x < bottom_right.x and top_left.y <= mouse.y < bottom_right.y

    def toggle(self, node):
        if contains(node, self):
            layout.set_timed_tooltip("You don't want to hide this. :)")
            return
        if node.isVisible():
            node.hide()
        else:
            node.show()
        layout.request_global_update()


class Inspector(layout.Panel):
    Background = 0xFF333333

    def __init__(self, name, parent):
        super().__init__(name, parent)
        self.node = None
        self.pending = layout.get_root()
        self.size = ImVec2(0, 0)
        self.label = "0x0"
        self.header = tm.layout.Node(self)
        self.header.setHeight(px(ROW))
        self.header.setPadding(px(5), edge=layout.Edge.Left)
        self.canvas = tm.layout.Node(self)
        self.canvas.setHeight(px(200))
        self.canvas.setPadding(px(5))

    def inspect(self, node):
        """Inspects `node` from the next update on, so that the layout is not changed mid-frame."""
        self.pending = node
        self.request_update()

    def is_inspected(self, node):
        return self.node is not None and node.getId() == self.node.getId()

    def update(self):
        if self.pending is not None:
            self.node, self.pending = self.pending, None
        if self.node is not None:
            self.size = self.node.getSize()
            self.label = "%dx%d" % (self.size.x, self.size.y)

    def draw(self):
        drawlist = self.getDrawList()
        name = elided(node_label(self.node)) if self.node is not None else ""
        text_vcentred(drawlist, self.header.getTopLeft().x + px(5), self.header, name, WHITE)
        if layout.MouseArea(self.header).is_clicked():
            if self.canvas.isVisible():
                self.canvas.hide()
            else:
                self.canvas.show()
            self.request_update()
        if self.canvas.isVisible() and self.node is not None:
            self.draw_boxes(drawlist)
        super().draw()

    def draw_boxes(self, drawlist):
        top_left, bottom_right = self.canvas.getTopLeft(), self.canvas.getBottomRight()
        inset = px(5)
        left, top = top_left.x + inset, top_left.y + inset
        right, bottom = bottom_right.x - inset, bottom_right.y - inset
        step = px(20)
        for label, color in BOXES:
            drawlist.AddRectFilled(ImVec2(left, top), ImVec2(right, bottom), color)
            drawlist.AddRect(ImVec2(left, top), ImVec2(right, bottom), 0xFF000000)
            if label:
                drawlist.AddText(ImVec2(left + px(2), top + px(2)), WHITE, label)
                left, top, right, bottom = left + step, top + step, right - step, bottom - step
        centre = ImVec2((left + right) / 2 - imgui.CalcTextSize(self.label).x / 2,
                        (top + bottom) / 2 - imgui.GetFontSize() / 2)
        drawlist.AddText(centre, WHITE, self.label)


class UiHierarchy(layout.Panel):
    Background = 0xFF111111

    def __init__(self, name, parent):
        super().__init__(name, parent)
        self.setMinHeight(px(100))
        self.setFlexGrow(1)
        self.outliner = Outliner("uiOutliner", self)
        self.inspector = Inspector("uiInspector", self)
        self.outliner.inspector = self.inspector

    def draw(self):
        node = g_highlight["node"]
        if node is not None:
            thickness = math.pi * 2 + math.sin(time.monotonic() * 10) * 2
            imgui.GetForegroundDrawList().AddRect(node.getTopLeft(), node.getBottomRight(), HIGHLIGHT, px(2), 0,
                                                  thickness)
        super().draw()
