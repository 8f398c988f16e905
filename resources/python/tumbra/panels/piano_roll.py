"""The piano roll: the markers' tree beside the note grid, one row per visible marker, and
the row tables that place the notes."""

import imgui
import tumbrac as tm
from imgui import ImVec2
from tumbrac import types as t
from tumbrac import widgets as tw

from shared import px
from tumbra import icons, layout
from tumbra import widgets as script_widgets

CLIP_EVENTS = (tm.UiChange.Topology, tm.UiChange.RemovedUnremoved)
# Piano-roll rows by the entity's string form: expanded (absent: expanded), visible row,
# row of the nearest visible ancestor (-1 for roots).
entity_to_open = {}
entity_to_row = {}
entity_to_parent_row = {}


def marker_roots(scene):
    """The scene's markers that have no marker above them, in member order."""
    markers = tm.scene.findMembers(scene, tm.kMarker)
    return [m for m in markers if not tm.registry.isA(tm.scene.getParent(m), tm.kMarker)]


def descendants(entity):
    """The entity and every entity below it, depth first."""
    found, stack = [], [entity]
    while stack:
        entity = stack.pop()
        found.append(entity)
        stack.extend(reversed(tm.scene.getChildren(entity)))
    return found


def scaled(color, factor):
    """The packed colour with its red, green and blue times `factor`, alpha kept."""
    channels = [int(((color >> shift) & 0xFF) * factor) << shift for shift in (0, 8, 16)]
    return (color & 0xFF000000) | sum(channels)


def is_open(entity):
    return entity_to_open.get(str(entity), True)


def rebuild_row_tables(scene):
    """Visible rows, depth first over the marker trees: each entity notes the row of its
    nearest visible ancestor; one whose ancestors are all expanded takes the next row."""
    entity_to_row.clear()
    entity_to_parent_row.clear()
    stack = [(root, -1, True) for root in reversed(marker_roots(scene))]
    while stack:
        entity, parent_row, visible = stack.pop()
        key = str(entity)
        entity_to_parent_row[key] = parent_row
        if visible:
            entity_to_row[key] = len(entity_to_row)
        row = entity_to_row.get(key, parent_row)
        open_below = visible and is_open(entity)
        stack.extend((child, row, open_below) for child in reversed(tm.scene.getChildren(entity)))


def expand(entity):
    """Opens the entity and each collapsed ancestor above it."""
    while tm.registry.valid(entity):
        entity_to_open[str(entity)] = True
        entity = tm.scene.getParent(entity)
        if tm.registry.valid(entity) and is_open(entity):
            break


def note_row(subject, pan_y, row_height, grid_height):
    """The row a note of `subject` is drawn on and the bottom of its box relative to the
    grid's top (None: the grid's own), or None when the subject has no row at all."""
    key = str(subject)
    if key in entity_to_row:
        return entity_to_row[key], None
    ancestor = entity_to_parent_row.get(key, -1)
    if ancestor < 0:
        return None
    h = row_height * (ancestor + 1)
    hint = 4
    if pan_y < -(h - hint):
        return ancestor, None
    if grid_height < pan_y + h:
        return ancestor + 1, None
    return ancestor + 1, h + pan_y


class PianoRoll(layout.Panel):
    """The markers' tree beside the note grid, scrolled with it."""

    Background = 0xFF111111
    UpdateOn = CLIP_EVENTS

    def __init__(self, name, parent):
        super().__init__(name, parent)
        self.setMinHeight(px(200))
        self.setWidth(px(250))
        content = layout.Node(self)
        content.setPositionType(layout.Position.Absolute)
        content.setPosition(0, edge=layout.Edge.Top)
        content.setWidthPercent(100)
        content.setHeightPercent(100)  # so that the tree below the header has the rest
        self.header = layout.Node(content)
        self.header.setName("pianoRollHeader")
        self.header.setHeight(px(25))
        self.tree = PianoRollTree("pianoRollTree", content)

    def set_header_height(self, height):
        self.header.setHeight(height)

    def set_scroll(self, position, row_height):
        if (position, row_height) != (self.tree.scroll, self.tree.row_height):
            self.tree.scroll, self.tree.row_height = position, row_height
            self.tree.request_update()


class PianoRollTree(layout.Panel):
    Background = 0xFF111111

    def __init__(self, name, parent):
        super().__init__(name, parent)
        self.setFlexGrow(1)
        self.scroll = 0.0
        self.row_height = 15
        self.body = None
        self.rows = []

    def expand_to(self, entity):
        above = [e for e in tm.scene.findParenthood(entity) if e != entity] if tm.registry.valid(entity) else []
        if all(is_open(e) for e in above):
            return
        for ancestor in reversed(above):
            entity_to_open[str(ancestor)] = True
        self.changed()

    def changed(self):
        rebuild_row_tables(tm.scene.getCurrent())
        self.request_update()

    def update(self):
        self.rows = []
        if self.body is not None:
            self.removeChild(self.body)
        self.body = tm.layout.Node()
        self.body.setPositionType(layout.Position.Absolute)
        self.body.setWidthPercent(100)
        self.body.setPosition(self.scroll, edge=layout.Edge.Top)
        stack = [(root, 0) for root in reversed(marker_roots(tm.scene.getCurrent()))]
        while stack:
            entity, level = stack.pop()
            self.rows.append(PianoRollRow(self.body, entity, level, self.row_height))
            if is_open(entity):
                stack.extend((child, level + 1) for child in reversed(tm.scene.getChildren(entity)))
        self.insertChild(self.body, 0)

    def draw(self):
        super().draw()
        drawlist = self.getDrawList()
        drawlist.PushClipRect(self.getTopLeft(), self.getBottomRight(), True)
        try:
            for index, row in enumerate(self.rows):
                if row.draw(drawlist, 0x22FFFFFF if index % 2 else 0x11FFFFFF):
                    self.toggle(row.entity)
        finally:
            drawlist.PopClipRect()

    def toggle(self, entity):
        if is_open(entity):
            entity_to_open[str(entity)] = False
        else:
            expand(entity)
        self.changed()


class PianoRollRow:
    """A marker's row: indentation, an expander box and its name."""

    BASE = 0xFF967645

    def __init__(self, parent, entity, level, height):
        self.entity = entity
        self.node = row = tm.layout.Node(parent)
        row.setName(str(entity))
        row.setHeight(height)
        row.setPadding(1)
        row.setFlexDirection(layout.FlexDirection.Row)
        indent = tm.layout.Node(row)
        indent.setWidth(px(15) * level)
        self.expander = tm.layout.Node(row)
        self.expander.setWidth(px(15))
        self.expander.setHeight(px(15))
        self.label = tm.layout.Node(row)
        self.label.setFlexGrow(1)
        self.children = [indent, self.expander, self.label]

    def background(self):
        state = tm.scene.getSelectionState(self.entity)
        if state in (t.SelectionState.kLead, t.SelectionState.kActive):
            return scaled(self.BASE, 0.8)
        if state == t.SelectionState.kActiveChild:
            return scaled(self.BASE, 0.3)
        return self.BASE

    def draw(self, drawlist, stripe):
        """Whether the expander was clicked."""
        top_left, bottom_right = self.node.getTopLeft(), self.node.getBottomRight()
        if self.node.getComputedWidth() <= 0:
            return False
        drawlist.AddRectFilled(top_left, bottom_right, stripe)
        inner_top, inner_bottom = self.label.getTopLeft(), self.label.getBottomRight()
        drawlist.AddRectFilled(inner_top, inner_bottom, self.background())
        tick = self.entity["color"].toHex()
        drawlist.AddRectFilled(ImVec2(inner_bottom.x - 6, inner_top.y + 1), ImVec2(inner_bottom.x - 3, inner_bottom.y - 1), tick)
        drawlist.AddRect(inner_top, inner_bottom, 0xFF000000)
        if tm.scene.getChildren(self.entity) and not tm.registry.isA(self.entity, tm.kSolver):
            arrow = icons.ArrowDown if is_open(self.entity) else icons.ArrowRight
            script_widgets.AddImage(drawlist, arrow, self.expander.getTopLeft(), self.expander.getBottomRight())
        height = imgui.CalcTextSize(str(self.entity)).y
        at = ImVec2(inner_top.x + px(3), (inner_top.y + inner_bottom.y - height) / 2)
        drawlist.AddText(at, 0xFFFFFFFF, str(self.entity))
        drawlist.AddRect(top_left, bottom_right, 0xFF000000)
        return tw.MouseArea(self.expander).isClicked(0)
