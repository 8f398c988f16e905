"""The panel tree: one root node for the whole interface, the panel base class,
the lookup of panels by name and path, the per-frame update and draw passes,
focus and hover tracking, the footer tooltip, panel visibility from options,
a scrollable panel and a mouse area.

Every "g_" name survives a hot reload of this module.
"""

import logging
import time
import traceback

import imgui
import tumbrac as tm
from tumbrac import layout as nodes
from tumbrac import widgets

from shared import Stats, px
from tumbra import _, operator, options, util
from tumbra.types import kHotkey, kOperator, kPanel, kStatus  # noqa: F401 (kHotkey, kOperator: exported)

Gutter = nodes.Gutter
Edge = nodes.Edge
Wrap = nodes.Wrap
FlexDirection = nodes.FlexDirection
Direction = nodes.Direction
Position = nodes.Position
Display = nodes.Display
Justify = nodes.Justify
Align = nodes.Align

log = logging.getLogger(__name__)

EVENTS = (
    tm.UiChange.Selection,
    tm.UiChange.Time,
    tm.UiChange.Physics,
    tm.UiChange.State,
    tm.UiChange.Execution,
    tm.UiChange.Mode,
    tm.UiChange.Undo,
    tm.UiChange.Topology,
    tm.UiChange.RemovedUnremoved,
)

g_root = nodes.Node()
# Every panel twice: under its path and under its name.
g_panels = {}
# Node id of a panel's node to the panel.
g_ref_to_obj = {}
g_panels_requesting_update = set()
g_widgets_requesting_update = set()
g_global_requesting_update = True
g_event_watchers = {event: set() for event in EVENTS}
g_last_event_generations = {event: 0 for event in EVENTS}
g_draw_cache = {"valid": False, "root_id": -1, "panels": ()}
g_state = {}
g_tooltip = {"timed": ("", 0), "current": ""}
# Panel name to interaction mode to operator name, and to gizmo instance.
g_current_operator = {}
g_current_gizmo = {}
# Nodes made through Node(), so that none is collected while the interface lives.
g_keep_alive = []

# Panel options and the panel each shows; widget options and their node name.
PANEL_SWITCHES = {
    "showHeader": "header",
    "showFooter": "footer",
    "showQuickProperties": "quickProperties",
    "showProperties": "properties",
    "showOutliner": "outliner",
    "showTransport": "transport",
}
WIDGET_SWITCHES = {
    "showRangeSlider": "rangeSlider",
    "showSimulationTimeline": "simulationTimeline",
    "showAnimationTimeline": "animationTimeline",
}
RESOLUTION_OPTIONS = ("outputResolutionWidth", "outputResolutionHeight")

FOCUS_OUTLINE = 0xFF555555
HOVER_OUTLINE = 0xFFDDDDDD
BLACK = 0xFF000000


# Tree and lookup


def Node(parent=None, index=None):
    """A node appended last under `parent`; `index` is accepted and not used
    (callers pass indices in creation order)."""
    node = nodes.Node(parent)
    g_keep_alive.append(node)
    return node


def get_root():
    return g_root


def find(name):
    """The panel registered under a name or path; KeyError when there is none."""
    return g_panels[name]


def ls():
    """Every registered panel, once per key."""
    yield from g_panels.values()


def ref_to_panel(ref):
    return g_ref_to_obj.get(ref.getId())


def _children(node):
    return [node.getChild(index) for index in range(node.getChildCount())]


def hierarchy(root, visible_only=False):
    """The panels below `root` in draw order: depth first, overlapping panels
    (without their subtrees) after all others."""
    stack = [root]
    overlapping = []
    taken = 0
    while stack:
        node = stack.pop()
        taken += 1
        if visible_only and node.getDisplay() == Display.Off:
            continue
        panel = ref_to_panel(node)
        if panel is not None and hasattr(panel, "draw"):
            if panel.Overlapping:
                overlapping.append(panel)
                continue
            yield panel
        stack.extend(reversed(_children(node)))
    Stats.layout_node_count = taken
    yield from overlapping


def parenthood(root, visible_only=False):
    """The panels among the ancestors of `root`, nearest first."""
    node = root.getParent()
    while node is not None:
        panel = ref_to_panel(node)
        if panel is not None:
            yield panel
        node = node.getParent()


def _effectively_visible(node):
    """Displayed with every ancestor up to the root; a chain that never
    reaches the root counts as hidden."""
    while node is not None:
        if node.getDisplay() == Display.Off:
            return False
        if node.getId() == g_root.getId():
            return True
        node = node.getParent()
    return False


def setup(root=None):
    root = g_root if root is None else root
    assert root is not None, "No root!"
    for panel in hierarchy(root):
        panel.setup()


def clear():
    g_root.removeAllChildren()
    g_ref_to_obj.clear()
    g_panels.clear()
    g_panels_requesting_update.clear()
    g_widgets_requesting_update.clear()
    _invalidate_draw_cache()
    for watchers in g_event_watchers.values():
        watchers.clear()


def save_all():
    for panel in hierarchy(g_root):
        panel.save()


def restore_all():
    return


# Update requests and the update pass


def notify(*panels):
    """Requests an update of each named panel; unknown names are skipped."""
    for name in panels:
        try:
            find(name).request_update()
        except KeyError:
            pass


def request_update(widget):
    assert isinstance(widget, widgets.Widget), "%s was not a Widget" % widget
    g_widgets_requesting_update.add(widget)


def request_global_update(state=True):
    global g_global_requesting_update
    g_global_requesting_update = state
    _invalidate_draw_cache()


def global_update_requested():
    return g_global_requesting_update


def _invalidate_draw_cache():
    g_draw_cache.update(valid=False, root_id=-1, panels=())


def recalculate(size=None):
    if size is not None:
        g_root.setWidth(size.x)
        g_root.setHeight(size.y)
    g_root.calculateLayout()
    _invalidate_draw_cache()


def _update_widgets():
    # A copy, emptied first: a widget may ask again for the next pass.
    requested = list(g_widgets_requesting_update)
    g_widgets_requesting_update.clear()
    for widget in requested:
        if hasattr(widget, "update"):
            widget.update()


def _event_candidates():
    """The watchers of every event whose generation changed since the last pass."""
    counters = tm.registry.ctx("UiInvalidation")
    candidates = set()
    for event in EVENTS:
        generation = counters.get(event)
        if generation != g_last_event_generations[event]:
            g_last_event_generations[event] = generation
            candidates |= g_event_watchers[event]
    return candidates


def update():
    """The update pass; True when it laid out the tree again."""
    global g_global_requesting_update
    _update_widgets()
    event_candidates = _event_candidates()
    layout_dirty = g_global_requesting_update
    root_dirty = g_root.isDirty()
    candidates = g_panels_requesting_update | event_candidates
    if not (layout_dirty or root_dirty or candidates):
        g_global_requesting_update = False
        return False
    if not (layout_dirty or root_dirty):
        for panel in candidates:
            if _effectively_visible(panel) and (panel.update_requested() or panel in event_candidates):
                panel._update()
    else:
        # Walked lazily: panels that an update makes are updated in this pass too.
        for panel in hierarchy(g_root, visible_only=True):
            if layout_dirty or panel.update_requested() or panel.isDirty() or panel in event_candidates:
                panel._update()
    request_global_update(False)
    if g_root.isDirty():
        recalculate()
        return True
    return False


# Draw pass


def _ordered_panels(root):
    cache = g_draw_cache
    if (cache["valid"] and cache["root_id"] == root.getId() and not g_global_requesting_update
            and not root.isDirty()):
        return cache["panels"]
    panels = tuple(hierarchy(root, True))
    cache.update(valid=True, root_id=root.getId(), panels=panels)
    return panels


def draw(root=None):
    root = g_root if root is None else root
    hovered = clicked = None
    for panel in _ordered_panels(root):
        if panel.getComputedWidth() == 0:
            continue
        panel._draw()
        if intersect(panel):
            hovered = panel
            if imgui.IsMouseClicked(0):
                clicked = panel
    focused = currently_focused()
    if focused:
        try:
            panel = find(focused)
        except KeyError:
            pass
        else:
            draw_focus_outline(panel)
            draw_operator(panel)
    if hovered is not None:
        set_hovered(hovered.path())
    if clicked is not None:
        _focus_from(clicked)


def _focus_from(panel):
    """Focuses the nearest focusable panel from `panel` up, through panels only."""
    node = panel
    while node is not None:
        found = ref_to_panel(node)
        if found is None:
            return
        if found.Focusable:
            set_focused(found.path())
            return
        node = node.getParent()


def intersect(node):
    """Whether the mouse is inside the node's rectangle."""
    return imgui.IsMouseHoveringRect(node.getTopLeft(), node.getBottomRight(), True)


def reverse_intersect(node, layer=kPanel):
    """The panels (None for plain nodes) of every node under the mouse, from
    `node` down to the deepest hit, depth first."""
    hits = []
    stack = [node]
    while stack:
        current = stack.pop()
        if not intersect(current):
            continue
        hits.append(ref_to_panel(current))
        stack.extend(reversed(_children(current)))
    return hits


def draw_focus_outline(panel):
    panel.getDrawList().AddRect(panel.getTopLeft(), panel.getBottomRight(), FOCUS_OUTLINE, thickness=px(2))


def _clear_focus():
    _["window"]["currently_focused"] = ""


def get_focused_panel_operator():
    """The operator class the focused panel keeps for the current mode, or None."""
    path = currently_focused()
    if not path:
        return None
    try:
        panel = find(path)
    except KeyError:
        log.warning("Could not find panel '%s' for some reason", path)
        _clear_focus()
        return None
    name = panel.get_operator()
    if not name:
        return None
    found = operator.find(name)
    if found is None:
        log.warning("Could not find operator '%s' for some reason", name)
        _clear_focus()
    return found


def _drawable_operator(panel):
    active = operator.active()
    if active is not None and active.is_drawable:
        return active
    name = panel.get_operator()
    found = operator.find(name) if name else None
    return found if found is not None and found.is_drawable else None


def draw_operator(panel):
    """Draws the active drawable operator, else the panel's own one."""
    drawn = _drawable_operator(panel)
    if drawn is None:
        return
    capturing = drawn.is_capturing_mouse
    if capturing:
        # Covers the display so that nothing behind it takes input.
        imgui.SetNextWindowPos(imgui.ImVec2(0, 0))
        imgui.SetNextWindowSize(imgui.GetIO().DisplaySize)
        imgui.Begin("modalOperator", flags=imgui.ImGuiWindowFlags_NoDecoration
                    | imgui.ImGuiWindowFlags_NoBackground | imgui.ImGuiWindowFlags_NoNav)
    try:
        drawn.draw(panel)
    except Exception:
        # Only the active modal operator can be cancelled.
        if drawn is operator.active():
            operator.cancel()
        traceback.print_exc()
        set_timed_tooltip("ERROR: %s draw() failed" % drawn.name)
    finally:
        if capturing:
            imgui.End()


def visualise_tree(root=None):
    """Debugging overlay: every displayed node filled by its child index, the
    hovered panel outlined with its path above the mouse."""
    root = g_root if root is None else root
    drawlist = imgui.GetForegroundDrawList()
    stack = [(root, 0)]
    while stack:
        node, index = stack.pop()
        if node.getDisplay() == Display.Off:
            continue
        top_left, bottom_right = node.getTopLeft(), node.getBottomRight()
        drawlist.AddRectFilled(top_left, bottom_right, util.index_to_color(index).toHex())
        drawlist.AddRect(top_left, bottom_right, BLACK)
        stack.extend(reversed([(child, i) for i, child in enumerate(_children(node))]))
    try:
        hovered = find(currently_hovered())
    except KeyError:
        return
    drawlist.AddRect(hovered.getTopLeft(), hovered.getBottomRight(), HOVER_OUTLINE, thickness=px(2))
    mouse = imgui.GetIO().MousePos
    drawlist.AddText(imgui.ImVec2(mouse.x, mouse.y - px(20)), HOVER_OUTLINE, hovered.path())


# Tooltips and messages


def set_tooltip(tooltip, timeout=0.0):
    assert isinstance(tooltip, str), "%s was not of type str" % tooltip
    g_tooltip["current"] = tooltip


def get_tooltip():
    return g_tooltip["current"]


def clear_tooltip():
    g_tooltip["current"] = ""


def set_timed_tooltip(msg, duration=1):
    g_tooltip["timed"] = (msg, time.time() + duration)


def add_viewport_message(msg, hotkey, timeout=5.0, channel=kStatus):
    try:
        viewport = find("viewport")
    except KeyError:
        return
    viewport.add_message(msg, hotkey, timeout, channel)


# Focus and hover


def _send(path, hook):
    """Calls the hook of the panel at `path` and of every ancestor panel."""
    try:
        panel = find(path)
    except KeyError:
        return
    getattr(panel, hook)()
    for ancestor in parenthood(panel):
        getattr(ancestor, hook)()


def _switch(key, path, leave, enter):
    previous = _["window"][key]
    if previous and previous != path:
        _send(previous, leave)
        _send(path, enter)


def set_focused(path):
    _switch("currently_focused", path, "on_deactivated", "on_activated")
    if not path:
        return
    _["window"]["currently_focused"] = path
    tm.registry.ctx("UIState").focusedPanel = path


def set_hovered(path):
    _switch("currently_hovered", path, "on_exited", "on_entered")
    _["window"]["currently_hovered"] = path
    tm.registry.ctx("UIState").hoveredPanel = path


def currently_focused():
    return _["window"]["currently_focused"]


def currently_hovered():
    return _["window"]["currently_hovered"]


def capturing_panel(event):
    """Whether the hovered panel or a panel above it captures a window event."""
    try:
        panel = find(currently_hovered())
    except KeyError:
        return False
    while isinstance(panel, Panel):
        if panel.CaptureEvents and panel.on_window_event(event):
            return True
        try:
            panel = panel.parent()
        except AssertionError:
            return False
    return False


# Options


def _dock_share(shown, ratio):
    return options.read(ratio) if options.read(shown) else 0.0


def on_option_set(key):
    """Shows, hides and sizes what the option `key` switches."""
    gate_mask = nodes.find("gateMask")
    if isinstance(gate_mask, widgets.Widget):
        request_update(gate_mask)
    try:
        if key in PANEL_SWITCHES:
            _switch_display(find(PANEL_SWITCHES[key]), options.read(key))
        elif key in WIDGET_SWITCHES:
            widget = nodes.find(WIDGET_SWITCHES[key])
            if widget is None:
                log.debug("Widget '%s' could not be found", WIDGET_SWITCHES[key])
            else:
                _switch_display(widget, options.read(key))
        elif key == "showBottomDock":
            bottom = _dock_share("showBottomDock", "bottomDockRatio")
            find("bodyMiddle").set_target_sizes([1.0 - bottom, bottom])
        elif key in ("showLeftDock", "showRightDock"):
            left = _dock_share("showLeftDock", "leftDockRatio")
            right = _dock_share("showRightDock", "rightDockRatio")
            find("mainBody").set_target_sizes([left, 1.0 - left - right, right])
    except KeyError:
        return


def _switch_display(node, shown):
    if shown:
        node.show()
    else:
        node.hide()


# Panels


def _register(panel):
    for key, kind in ((panel.path(), "Path"), (panel.name(), "Name")):
        if key in g_panels:
            log.warning("%s for panel '%s' already registered", kind, key)
        g_panels[key] = panel


def _gizmo_module():
    # Imported late: the gizmo module may import names from this one.
    from tumbra import gizmo

    return gizmo


def _current_mode(mode):
    return tm.getMode() if mode is None else mode


class Panel(widgets.Widget):
    """The base of every panel: a widget registered by name and path."""

    Focusable = False
    UpdateOn = ()
    Background = None
    Overlapping = False
    Clip = False
    CaptureEvents = False

    def __init__(self, name, parent):
        assert isinstance(parent, nodes.Node), "%s was not a Node" % parent
        super().__init__(parent)
        self._name = name
        self._parent = parent
        self._path = None
        self._gizmo_active = True
        self._gizmo_request = (None, None)
        self.setName(name)
        g_ref_to_obj[self.getId()] = self
        _register(self)
        self.request_update()
        for event in self.UpdateOn:
            g_event_watchers[event].add(self)

    def __str__(self):
        return self._name

    def __repr__(self):
        return "<layout.Panel('%s')>" % self._name

    def name(self):
        return self._name

    def container(self):
        """Where content goes."""
        return self

    def path(self):
        if self._path is None:
            above = ref_to_panel(self._parent)
            prefix = "" if above is None else above.path()
            self._path = prefix + "/" + self._name
        return self._path

    def parent(self):
        """The panel of the parent node, else the parent node itself."""
        node = self.getParent()
        assert node is not None, "No parent"
        found = ref_to_panel(node)
        return node if found is None else found

    def child(self, index):
        node = self.getChild(index)
        assert node is not None, "No child"
        return ref_to_panel(node)

    def child_count(self):
        return self.getChildCount()

    def visible(self):
        return self.getDisplay() != Display.Off and self.getComputedWidth() > 0 and self.getComputedHeight() > 0

    def show(self):
        if self.getDisplay() != Display.Flex:
            super().show()
        self.request_update()

    def hide(self):
        if self.getDisplay() != Display.Off:
            super().hide()
        self.request_update()

    def show_animated(self):
        self.show()

    def hide_animated(self):
        self.hide()

    def drawlist(self):
        log.warning("%s is calling self.getDrawList(), should be self.getDrawList()", self)
        return self.getDrawList()

    def setup(self):
        pass

    def reset(self):
        pass

    def update(self):
        pass

    def draw(self):
        current = self.get_gizmo()
        if current is not None:
            current._draw(_gizmo_module().get_context())

    def on_window_event(self, event):
        io = imgui.GetIO()
        if io.KeyAlt or io.WantCaptureKeyboard:
            return False
        current = self.get_gizmo()
        return bool(current.modal(event)) if current is not None else False

    def on_entered(self):
        pass

    def on_exited(self):
        pass

    def on_activated(self):
        pass

    def on_deactivated(self):
        pass

    def on_mode_changed(self):
        pass

    def request_update(self):
        g_panels_requesting_update.add(self)

    def update_requested(self):
        return self in g_panels_requesting_update

    def report(self, msg, level=logging.INFO):
        assert isinstance(msg, str), "%s was not of type str" % msg
        tm.host.getInterface().message(msg, util.python_to_core_level(level))
        set_timed_tooltip(msg, 2)

    def _update(self):
        try:
            self._make_requested_gizmo()
            self.update()
        finally:
            g_panels_requesting_update.discard(self)

    def _draw(self):
        if not self.Clip and self.Background is None:
            self.draw()
            return
        top_left, bottom_right = self.getTopLeft(), self.getBottomRight()
        drawlist = self.getDrawList()
        if self.Clip:
            drawlist.PushClipRect(top_left, bottom_right, True)
            imgui.PushClipRect(top_left, bottom_right, True)
        try:
            if self.Background is not None:
                _draw_background(drawlist, top_left, bottom_right, self.Background)
            self.draw()
        finally:
            if self.Clip:
                # The list's rectangle first: the interface's pop then leaves the window's
                # clip rectangle at the one outside this panel (both are often one list).
                drawlist.PopClipRect()
                imgui.PopClipRect()

    def set_operator(self, operator_name, mode=None):
        g_current_operator.setdefault(self._name, {})[_current_mode(mode)] = operator_name

    def get_operator(self, mode=None):
        return g_current_operator.get(self._name, {}).get(_current_mode(mode), "")

    def get_gizmo_parent(self):
        return self

    def set_gizmo(self, gizmo_name, mode=None):
        assert isinstance(gizmo_name, str), "%r was not of type `str`" % gizmo_name
        self._gizmo_request = (gizmo_name, mode)
        self.request_update()

    def unset_gizmo(self, mode=None):
        self._replace_gizmo(_current_mode(mode), None)

    def get_gizmo(self, mode=None):
        return g_current_gizmo.get(self._name, {}).get(_current_mode(mode))

    def _replace_gizmo(self, mode, instance):
        """Stores the gizmo of a mode; the one it replaces leaves the tree."""
        table = g_current_gizmo.setdefault(self._name, {})
        previous = table.get(mode)
        if previous is not None and previous is not instance and previous.getParent() is not None:
            previous.getParent().removeChild(previous)
        table[mode] = instance

    def _make_requested_gizmo(self):
        gizmo_name, mode = self._gizmo_request
        if gizmo_name is None:
            return
        self._gizmo_request = (None, None)
        cls = _gizmo_module().find(gizmo_name)
        if cls is None:
            log.warning("Gizmo '%s' could not be found", gizmo_name)
            return
        self._replace_gizmo(_current_mode(mode), cls(self.get_gizmo_parent()))

    def save(self):
        pass

    def restore(self):
        pass

    def fill(self, node, color=0xFFFFFFFF):
        self.getDrawList().AddRectFilled(node.getTopLeft(), node.getBottomRight(), color)

    def stroke(self, node, color=0xFFFFFFFF):
        self.getDrawList().AddRect(node.getTopLeft(), node.getBottomRight(), color)


def _draw_background(drawlist, top_left, bottom_right, color):
    """The box with a black outline and a bevel one pixel inside."""
    drawlist.AddRectFilled(top_left, bottom_right, color)
    drawlist.AddRect(top_left, bottom_right, BLACK, thickness=1)
    left, top = top_left.x + 1, top_left.y + 1
    right, bottom = bottom_right.x - 1, bottom_right.y - 1
    drawlist.AddLine(imgui.ImVec2(left, top), imgui.ImVec2(right, top), 0xFF333333)
    drawlist.AddLine(imgui.ImVec2(left, top), imgui.ImVec2(left, bottom), 0xFF272727)
    drawlist.AddLine(imgui.ImVec2(left, bottom), imgui.ImVec2(right, bottom), 0xFF111111)


class MouseArea:
    """An invisible interface button over a node for the current frame; a
    node without width or height gets none, and then nothing is hovered."""

    def __init__(self, node):
        self._size = node.getSize()
        self._top_left = node.getTopLeft()
        self._placed = self._size.x != 0 and self._size.y != 0
        if self._placed:
            imgui.SetCursorScreenPos(self._top_left)
            imgui.InvisibleButton(node.getUniqueName(), self._size)

    def size(self):
        return self._size

    def top_left(self):
        return self._top_left

    def is_hovered(self, flags=0):
        return self._placed and imgui.IsItemHovered(flags)

    def is_active(self):
        return self._placed and imgui.IsItemActive()

    def is_clicked(self, mouse_button=0):
        return self._placed and imgui.IsItemClicked(mouse_button)

    def is_activated(self):
        return self._placed and imgui.IsItemActivated()

    def is_deactivated(self):
        return self._placed and imgui.IsItemDeactivated()


class ScrollArea(Panel):
    """A panel whose content scrolls vertically, with a scrollbar on its right."""

    def __init__(self, name, parent):
        super().__init__(name, parent)
        self.setFlexDirection(FlexDirection.Row)
        self.setFlexGrow(1)
        self.scrollarea = Node(self)
        self.scrollarea.setFlexGrow(1)
        self.scrollbar = Node(self)
        self.scrollbar.setWidth(px(12))
        self.scrollbar.setPadding(px(2))
        self.content = Node(self.scrollarea)
        self.content.setWidthPercent(100)
        self.content.setPositionType(Position.Absolute)
        self.handle = Node(self.scrollbar)
        self.handle.setWidth(7)
        self.handle.setPositionType(Position.Absolute)
        self.ratio = 1.0
        self.largest = 0.0
        self.changed = True
        self.bounded = True
        self.state.setdefault("scrollPosition", 0)
        self.state.setdefault("isScrolling", False)

    @property
    def state(self):
        return g_state.setdefault(self._name + "ScrollArea_", {})

    def container(self):
        return self.content

    def scroll_position(self):
        return self.state["scrollPosition"]

    def set_scroll_position(self, position):
        if self.bounded:
            visible = self.scrollarea.getComputedHeight()
            if self.content.getComputedHeight() <= visible:
                position = 0
            else:
                position = min(max(position, 0), self.largest)
        if position != self.state["scrollPosition"]:
            self.changed = True
        self.state["scrollPosition"] = position

    def update(self):
        self.changed = True

    def draw(self):
        super().draw()
        if self.scrollbar.getDisplay() != Display.Off:
            self.draw_scrollbar()
        if self.changed:
            self._place_content()

    def _place_content(self):
        visible = self.scrollarea.getComputedHeight()
        if visible == 0:
            return
        self.ratio = visible / max(1, self.content.getComputedHeight())
        position = self.scroll_position()
        self.handle.setHeight(self.ratio * visible)
        self.handle.setPosition(position * self.ratio, edge=Edge.Top)
        self.content.setPosition(-position, edge=Edge.Top)
        self.largest = (visible - self.ratio * visible) / self.ratio
        self.changed = False

    def _scroll_by_mouse(self, io, over):
        """Drag of the scrollbar with the left button, of the panel with the middle one, and the wheel."""
        if self.state["isScrolling"]:
            left = imgui.GetMouseDragDelta(0, 0.0)
            middle = imgui.GetMouseDragDelta(2, 0.0)
            self.set_scroll_position(round(self.scroll_position() + left.y / self.ratio - middle.y))
            imgui.ResetMouseDragDelta(0)
            imgui.ResetMouseDragDelta(2)
        if over and io.MouseWheel:
            self.set_scroll_position(self.scroll_position() - io.MouseWheel * px(200) * io.DeltaTime)

    def draw_scrollbar(self):
        area = MouseArea(self.scrollbar)
        io = imgui.GetIO()
        over = intersect(self)
        state = self.state
        if (imgui.IsMouseClicked(2) and io.KeyAlt and over) or area.is_activated():
            state["isScrolling"] = True
        if area.is_deactivated() or not any(io.MouseDown[button] for button in range(3)):
            state["isScrolling"] = False
        self._scroll_by_mouse(io, over)
        lit = state["isScrolling"] or intersect(self.handle)
        top_left, bottom_right = self.handle.getTopLeft(), self.handle.getBottomRight()
        drawlist = self.getDrawList()
        drawlist.AddRectFilled(top_left, bottom_right, 0xFF666666 if lit else 0xFF444444)
        drawlist.AddRect(top_left, bottom_right, 0xFF111111)
        drawlist.AddLine(imgui.ImVec2(top_left.x + 1, top_left.y + 1),
                         imgui.ImVec2(top_left.x + 1, bottom_right.y - 1), 0xFF555555)
