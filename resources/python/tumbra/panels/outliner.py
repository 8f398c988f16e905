"""The outliner: the current scene and its hierarchy as an indented, expandable
list of rows. A click on a row selects its entity, a drag starts an entity drag."""

import imgui
import tumbrac as tm
from imgui import ImVec2
from tumbrac import widgets as tw

from shared import px
from tumbra import icons, layout, operator

# Entity to whether its children are listed; kept for the run.
g_is_open = {}
g_state = {"showInternal": False, "showDefault": False}

ROW_HEIGHT = 25
ODD_ROW = 0xFF181818
TREE_EVENTS = (tm.UiChange.Topology, tm.UiChange.RemovedUnremoved)
# The footer's switches of the entities the tree leaves out by default.
SWITCHES = (
    ("showDefault", icons.Axis, "Show Default Entities"),
    ("showInternal", icons.Constraint, "Show Internal Entities"),
)


def expand(entity):
    """Opens the entity and every closed ancestor above it."""
    while tm.registry.valid(entity) and not g_is_open.get(entity, False):
        g_is_open[entity] = True
        entity = tm.scene.getParent(entity)


def is_listed(entity):
    """Whether the entity gets a row; one that does not hides its subtree too."""
    if tm.scene.invalid(entity) or tm.registry.isA(entity, tm.kNote):
        return False
    if tm.scene.isInternal(entity) and not g_state["showInternal"]:
        return False
    return g_state["showDefault"] or not tm.scene.isDefault(entity)


def fill_odd_rows(drawlist, node, height):
    """Shades every odd row of `height` pixels across the node, counting from 0."""
    top_left, bottom_right = node.getTopLeft(), node.getBottomRight()
    y = top_left.y + height
    while height > 0 and y < bottom_right.y:
        drawlist.AddRectFilled(ImVec2(top_left.x, y), ImVec2(bottom_right.x, y + height), ODD_ROW)
        y += 2 * height


def listed_rows(scene):
    """(entity, level) of every row in display order, depth first: the scene, then each
    root of the scene, each with its children while it is listed and expanded."""
    rows = []
    stack = [(root, 0) for root in reversed(tm.scene.getRoots(scene))] + [(scene, 0)]
    while stack:
        entity, level = stack.pop()
        if not is_listed(entity):
            continue
        rows.append((entity, level))
        if g_is_open.get(entity, False):
            stack.extend((child, level + 1) for child in reversed(tm.scene.getChildren(entity)))
    return rows


class Outliner(layout.Panel):
    Background = 0xFF111111
    Focusable = True
    UpdateOn = TREE_EVENTS

    def __init__(self, name, parent):
        super().__init__(name, parent)
        self.setMinHeight(px(100))
        self.setFlexGrow(1)
        self.search = OutlinerSearch("outlinerSearch", self)
        self.tree = OutlinerTree("outlinerTree", self)
        footer = layout.Node(self)
        footer.setFlexDirection(layout.FlexDirection.Row)
        footer.setPadding(px(5))
        footer.setGap(px(3))
        self.switches = [(key, tw.CheckButton(footer, icon, 22), tip) for key, icon, tip in SWITCHES]

    def draw(self):
        super().draw()
        for key, button, tooltip in self.switches:
            if button.draw(g_state[key]):
                g_state[key] = not g_state[key]
                layout.notify("outlinerTree")
            if button.isHovered():
                layout.set_tooltip(tooltip)

    def set_scene(self, scene):
        # The rows always show the current scene, which the caller has just made `scene`.
        self.tree.request_update()

    def expand_to(self, entity):
        parent = tm.scene.getParent(entity)
        expand(parent if tm.registry.valid(parent) else entity)
        self.tree.request_update()

    def collapse_item(self, entity):
        g_is_open[entity] = False
        self.tree.request_update()


class OutlinerSearch(layout.Panel):
    """A search field that only shows its placeholder."""

    Background = 0xFF333333
    PLACEHOLDER = "Search..."

    def __init__(self, name, parent):
        super().__init__(name, parent)
        self.setPadding(px(5))
        self.field = layout.Node(self)
        self.field.setHeight(px(25))
        self.field.setPadding(px(5))
        self.field.setFlexGrow(1)
        self.field.setJustifyContent(layout.Justify.Center)

    def draw(self):
        super().draw()
        drawlist = self.getDrawList()
        top_left, bottom_right = self.field.getTopLeft(), self.field.getBottomRight()
        drawlist.AddRectFilled(top_left, bottom_right, 0xFF111111)
        height = imgui.CalcTextSize(self.PLACEHOLDER).y
        at = ImVec2(top_left.x + px(5), (top_left.y + bottom_right.y - height) / 2)
        drawlist.AddText(at, 0x66FFFFFF, self.PLACEHOLDER)


class OutlinerTree(layout.ScrollArea):
    Clip = True
    UpdateOn = TREE_EVENTS

    def __init__(self, name, parent):
        super().__init__(name, parent)
        self.setMinHeight(px(200))
        self.setPadding(px(5))
        self.setFlexGrow(1)
        self.body = None
        self.rows = {}  # row widget to its entity, in display order

    def update(self):
        super().update()
        self.rows = {}
        container = self.container()
        if self.body is not None:
            container.removeChild(self.body)
        self.body = tm.layout.Node()
        self.body.setWidthPercent(100)
        for entity, level in listed_rows(tm.scene.getCurrent()):
            row = tw.OutlinerItem(self.body, level)
            row.setName(str(entity))
            self.rows[row] = entity
        container.insertChild(self.body, 0)

    def draw(self):
        scene = tm.scene.getCurrent()
        if tm.scene.isMembersDirty(scene, tm.kUiOutliner):
            tm.scene.unsetMembersDirty(scene, tm.kUiOutliner)
            self.request_update()
        super().draw()
        fill_odd_rows(self.getDrawList(), self.container(), px(ROW_HEIGHT))
        alt = imgui.GetIO().KeyAlt
        for row, entity in list(self.rows.items()):
            result = row.draw(entity, isOpen=g_is_open.get(entity, False))
            if result.toggleLevel:
                self.toggle(entity)
            elif result.select:
                operator.execute("select", entities=[entity])
            elif result.dragged and not alt:
                operator.execute("dragEntity", entity=entity)

    def toggle(self, entity):
        if g_is_open.get(entity, False):
            g_is_open[entity] = False
        else:
            expand(entity)
        self.request_update()
