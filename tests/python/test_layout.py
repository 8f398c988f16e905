"""tumbrac.layout: the flexbox layout node as scripts build, style, lay out and query it; who
owns a node; names; the cached absolute geometry; the engine's refusals as Python errors.
tumbra.layout: the panel tree built on those nodes, its update and draw passes, focus, hover and
option switches, in headless 2D frames with a scripted mouse."""

import contextlib
import gc
from io import StringIO
import logging
import math
import time

import headless_2d
import imgui
import pytest
import tumbra_testing as probe
import tumbrac as tm
from imgui import ImVec2
from tumbrac import layout
from tumbrac import widgets
from tumbrac.layout import Align, Display, Edge, FlexDirection, Gutter, Node, Position
from widget_frames import HEIGHT, WIDTH, surface  # noqa: F401 (surface: a fixture of 1280 x 720)

from tumbra import _, gizmo, operator, options, util
from tumbra import layout as tree


def test_the_enumerations_mirror_the_engine():
    members = {
        layout.Position: ["Static", "Relative", "Absolute"],
        layout.Direction: ["Inherit", "LTR", "RTL"],
        layout.Gutter: ["Column", "Row", "All"],
        layout.FlexDirection: ["Column", "ColumnReverse", "Row", "RowReverse"],
        layout.Justify: ["FlexStart", "Center", "FlexEnd", "SpaceBetween", "SpaceAround",
                         "SpaceEvenly"],
        layout.Align: ["Auto", "FlexStart", "Center", "FlexEnd", "Stretch", "Baseline",
                       "SpaceBetween", "SpaceAround", "SpaceEvenly"],
        layout.Display: ["Flex", "Off"],
        layout.Edge: ["Left", "Top", "Right", "Bottom", "Start", "End", "Horizontal", "Vertical",
                      "All"],
        layout.Wrap: ["NoWrap", "Wrap", "WrapReverse"],
    }
    for enumeration, names in members.items():
        assert [(m.name, int(m)) for m in enumeration] == [(n, i) for i, n in enumerate(names)]
    assert layout.__doc__ == "Layout module"
    assert not hasattr(layout, "Center") and not hasattr(layout, "Overflow")
    assert layout.intersect.__doc__ == "Utility function to test whether two nodes intersect"


def test_a_tree_is_built_and_its_nodes_come_back_as_the_same_objects():
    root = Node()
    assert root.getParent() is None and root.getChildCount() == 0
    first, second = Node(root), Node(parent=root)
    assert [root.getChild(0), root.getChild(1)] == [first, second]
    assert root.getChild(0) is first and first.getParent() is root
    assert root.getChild(2) is None
    assert root.getLayout() is root
    third = Node()
    root.insertChild(third, 1)
    assert [root.getChild(i) for i in range(3)] == [first, third, second]
    root.removeChild(third)
    assert root.getChildCount() == 2 and third.getParent() is None
    root.removeAllChildren()
    assert root.getChildCount() == 0 and first.getParent() is None
    assert root.getId() != first.getId() and isinstance(root.getId(), int)
    assert root.getUniqueName() == "##Yoga_%d" % root.getId()


def test_a_node_dropped_by_python_leaves_its_parent_consistent():
    root = Node()
    kept, dropped = Node(root), Node(root)
    grandchild = Node(dropped)
    del dropped
    gc.collect()
    assert root.getChildCount() == 1 and root.getChild(0) is kept
    assert grandchild.getParent() is None  # a root now, still usable
    grandchild.setWidth(10)
    grandchild.calculateLayout()
    assert grandchild.getComputedWidth() == 10


def test_free_and_free_recursive_are_safe_after_the_parent_is_gone():
    parent = Node()
    child = Node(parent)
    leaf = Node(child)
    del parent
    gc.collect()
    child.freeRecursive()
    child.freeRecursive()
    leaf.free()
    for released in (child, leaf):
        with pytest.raises(RuntimeError, match="freed"):
            released.getChildCount()
        assert released.getName() == ""  # what the node keeps besides its engine node
    other = Node()
    other.free()
    with pytest.raises(RuntimeError):
        Node().insertChild(other, 0)


def test_find_gives_the_node_named_last_and_a_rename_drops_the_old_entry():
    early, late = Node(), Node()
    early.setName("x")
    assert layout.find("x") is early and early.getUniqueName() == "##Yoga_x"
    late.setName("x")
    assert layout.find("x") is late
    early.setName("y")
    assert layout.find("x") is None and layout.find("y") is early
    assert early.getName() == "y" and layout.find("nothing") is None
    del early
    gc.collect()
    assert layout.find("y") is None


def test_styles_read_back_as_numbers_without_units():
    node = Node()
    assert math.isnan(node.getWidth()) and math.isnan(node.getMaxHeight())
    node.setWidthPercent(50)
    node.setHeight(12.5)
    node.setPosition(3, edge=Edge.Top)
    node.setPositionType(Position.Absolute)
    node.setAlignItems(Align.Center)
    node.setFlexDirection(FlexDirection.Row)
    node.setGap(4, gutter=Gutter.Row)
    assert (node.getWidth(), node.getHeight(), node.getPosition(Edge.Top)) == (50, 12.5, 3)
    assert node.getPositionType() is Position.Absolute and node.getAlignItems() is Align.Center
    assert node.getFlexDirection() is FlexDirection.Row
    assert (node.getGap(Gutter.Row), node.getGap(Gutter.Column)) == (4, 0)
    node.setWidthAuto()
    assert math.isnan(node.getWidth())
    copy = Node()
    copy.copyStyle(node)
    assert copy.getHeight() == 12.5
    node.setTooltip("tip")
    assert node.getTooltip() == "tip"
    node.setOverflow(1)
    assert node.getOverflow() == 1
    with pytest.raises(ValueError):
        node.setOverflow(3)


def test_wrong_argument_types_raise_type_error():
    node = Node()
    for call in (lambda: node.setAlignItems(FlexDirection.Row),  # another enumeration's member
                 lambda: node.setWidth("wide"),
                 lambda: node.insertChild(3, 0),
                 lambda: node.setWidth(width=3)):  # positional only
        with pytest.raises(TypeError):
            call()


def test_hide_and_show_switch_the_display():
    node = Node()
    node.hide()
    assert (node.isVisible(), node.isHidden(), node.getDisplay()) == (False, True, Display.Off)
    node.show()
    assert node.getDisplay() is Display.Flex and node.isVisible()


def test_calculate_layout_defaults_to_zero_space_left_to_right():
    root = Node()
    child = Node(root)
    child.setFlexGrow(1)
    root.calculateLayout()
    assert (root.getComputedWidth(), child.getComputedWidth()) == (0, 0)
    root.setWidth(80)
    root.setHeight(60)
    root.calculateLayout()
    assert root.getSize() == ImVec2(80, 60) and child.getComputedWidth() == 80
    assert root.getComputedLayout() == (0, 0, 0, 0, 80, 60)


def test_margins_read_from_the_computed_layout():
    node = Node()
    assert node.getMargin(Edge.Left) == 0
    node.setMargin(6)
    node.calculateLayout()
    assert node.getMargin(Edge.Left) == 6 and node.getComputedMargin(Edge.Right) == 6
    for getter in (node.getComputedMargin, node.getMargin, node.getPadding, node.getBorder):
        with pytest.raises(RuntimeError, match="Cannot get layout properties of multi-edge shorthands"):
            getter(Edge.All)


def test_the_engine_refusals_reach_python_with_its_messages():
    parent, child = Node(), Node()
    child_of = Node(parent)
    refusals = [
        (lambda: child.insertChild(child_of, 0), "Child already has a owner, it must be removed first."),
        (child.markDirty, "Only leaf nodes with custom measure functions should manually mark themselves as dirty"),
        (parent.reset, "Cannot reset a node which still has children attached"),
        (child_of.reset, "Cannot reset a node still attached to a owner"),
    ]
    for call, message in refusals:
        with pytest.raises(RuntimeError) as error:
            call()
        assert str(error.value) == message


def test_absolute_geometry_is_cached_until_the_next_layout():
    root = Node()
    root.setPadding(10)
    child = Node(root)
    child.setWidth(20)
    child.setHeight(20)
    root.calculateLayout(100, 100)
    assert child.getTopLeft() == ImVec2(10, 10) and child.getBottomRight() == ImVec2(30, 30)
    root.setPadding(30)
    assert child.getTopLeft() == ImVec2(10, 10)  # no layout since: the cached value
    Node().calculateLayout()  # any tree's layout pass makes every cache stale
    assert child.getTopLeft() == ImVec2(10, 10)  # root not laid out again: same computed values
    root.calculateLayout(100, 100)
    rect = child.getRect()
    assert (rect.topLeft, rect.bottomRight) == (ImVec2(30, 30), ImVec2(50, 50))


def test_intersect_counts_touching_edges():
    root = Node()
    root.setFlexDirection(FlexDirection.Row)
    left, right, apart = Node(root), Node(root), Node(root)
    for node, width in ((left, 10), (right, 10), (apart, 10)):
        node.setWidth(width)
        node.setHeight(10)
    apart.setMargin(1, edge=Edge.Left)
    root.calculateLayout(100, 100)
    assert layout.intersect(left, right) and layout.intersect(right, left)
    assert not layout.intersect(right, apart)  # a pixel apart
    assert layout.intersect(first=root, second=left)


def test_a_python_measure_function_sizes_a_leaf():
    root = Node()
    leaf = Node(root)
    calls = []

    def measure(width, width_mode, height, height_mode):
        calls.append(width_mode)
        return 42.0, 7.0

    leaf.setMeasureFunc(measure)
    root.calculateLayout(200, 100)
    assert (leaf.getComputedWidth(), leaf.getComputedHeight()) == (200, 7) and calls
    dirtied = []
    leaf.setDirtiedFunc(lambda: dirtied.append(True))
    leaf.markDirty()
    assert dirtied == [True] and leaf.isDirty()
    leaf.unsetMeasureFunc()
    with pytest.raises(RuntimeError):
        leaf.markDirty()


def test_a_layout_built_from_python_equals_the_same_tree_built_natively():
    root = Node()
    root.setFlexDirection(FlexDirection.Row)
    root.setWidth(300)
    root.setHeight(200)
    root.setPadding(10)
    root.setGap(5)
    grow = Node(root)
    grow.setFlexGrow(1)
    grow.setMargin(4, edge=Edge.Left)
    inner = Node(grow)
    inner.setHeight(20)
    half = Node(root)
    half.setWidthPercent(50)
    half.setHeight(40)
    half.setAlignSelf(Align.Center)
    corner = Node(root)
    corner.setPositionType(Position.Absolute)
    corner.setPosition(0, edge=Edge.Right)
    corner.setPosition(0, edge=Edge.Bottom)
    corner.setWidth(30)
    corner.setHeight(30)
    root.calculateLayout()
    ours = []
    for node in (root, grow, inner, half, corner):
        top_left = node.getTopLeft()
        ours.append((node.getComputedLeft(), node.getComputedTop(), node.getComputedWidth(),
                     node.getComputedHeight(), top_left.x, top_left.y))
    assert ours == probe.referenceLayout()
    assert ours[4][:4] == (270, 170, 30, 30)  # insets from the border box, not the padding


def test_draw_lists_need_a_window():
    with pytest.raises(RuntimeError):
        Node().getDrawList()


# The panel tree (tumbra.layout)

AWAY = (-100, -100)
ROOT_WINDOW = (imgui.ImGuiWindowFlags_NoDecoration | imgui.ImGuiWindowFlags_NoBackground
               | imgui.ImGuiWindowFlags_NoNav | imgui.ImGuiWindowFlags_NoSavedSettings)


class Recorder(tree.Panel):
    """A panel that writes its passes and notifications into the shared `log`."""

    log = []

    def update(self):
        self.log.append(("update", self.name()))

    def draw(self):
        super().draw()
        self.log.append(("draw", self.name()))

    def on_entered(self):
        self.log.append(("entered", self.name()))

    def on_exited(self):
        self.log.append(("exited", self.name()))

    def on_activated(self):
        self.log.append(("activated", self.name()))

    def on_deactivated(self):
        self.log.append(("deactivated", self.name()))


class Focusable(Recorder):
    Focusable = True


class Overlay(Recorder):
    Overlapping = True


def place(node, left, top, width, height):
    node.setPositionType(Position.Absolute)
    node.setPosition(left, edge=Edge.Left)
    node.setPosition(top, edge=Edge.Top)
    node.setWidth(width)
    node.setHeight(height)
    return node


@pytest.fixture
def panels(surface):
    """An empty tree of the display's size, focus and hover cleared; cleared again afterwards."""
    tree.clear()
    tree.recalculate(ImVec2(WIDTH, HEIGHT))
    _["window"].update(currently_hovered="", currently_focused="")
    Recorder.log.clear()
    yield Recorder.log
    tree.clear()
    _["window"].update(currently_hovered="", currently_focused="/mainBody/bodyMiddle/viewport")


@contextlib.contextmanager
def root_window():
    """The interface's full-display window, without background."""
    imgui.SetNextWindowPos(ImVec2(0, 0))
    imgui.SetNextWindowSize(ImVec2(WIDTH, HEIGHT))
    imgui.Begin("Tm.Root", flags=ROOT_WINDOW)
    yield
    imgui.End()


def frame(position=AWAY, left=False, between=lambda: None, draw=tree.draw):
    """One interface frame: the pointer, the update pass, `between`, the draw pass."""
    io = imgui.GetIO()
    io.MousePos = ImVec2(*position)
    io.MouseDown[0] = left
    with headless_2d.frame():
        relaid = tree.update()
        with root_window():
            between()
            draw()
    return relaid


def drawn(log):
    return [name for kind, name in log if kind == "draw"]


def test_a_name_taken_twice_is_logged_and_the_second_panel_replaces_the_first(panels, caplog):
    first = Recorder("twin", tree.get_root())
    with caplog.at_level(logging.WARNING, logger="tumbra.layout"):
        second = Recorder("twin", tree.get_root())
    assert caplog.messages == ["Path for panel '/twin' already registered",
                               "Name for panel 'twin' already registered"]
    assert tree.find("twin") is second and tree.find("/twin") is second and first is not second
    assert (repr(second), str(second), second.name()) == ("<layout.Panel('twin')>", "twin", "twin")
    inner = Recorder("inner", second)
    plain = tree.Node(second)
    below_plain = Recorder("belowPlain", plain)
    assert (inner.path(), below_plain.path()) == ("/twin/inner", "/belowPlain")
    assert inner.parent() is second and below_plain.parent() is plain and second.child(0) is inner
    assert list(tree.parenthood(below_plain)) == [second]
    assert tree.ref_to_panel(inner) is inner and tree.ref_to_panel(plain) is None
    loose = tree.Node()
    assert loose.getParent() is None and tree.g_keep_alive[-1] is loose
    with pytest.raises(KeyError):
        tree.find("nothing")
    with pytest.raises(AssertionError, match="was not a Node"):
        Recorder("orphan", None)


def test_the_update_pass_walks_what_was_requested_and_reports_a_new_layout(panels):
    top = place(Recorder("top", tree.get_root()), 0, 0, 100, 100)
    Recorder("inner", top)
    watcher = type("Watcher", (Recorder,), {"UpdateOn": (tm.UiChange.Selection,)})("watcher", tree.get_root())
    assert frame() is True  # built: every panel updates, the tree is laid out
    assert sorted(entry for entry in panels if entry[0] == "update") == [
        ("update", "inner"), ("update", "top"), ("update", "watcher")]
    passes = [
        (lambda: None, []),  # nothing requested: untouched
        (top.request_update, ["top"]),
        (lambda: tree.notify("inner", "unknown"), ["inner"]),
        (lambda: tm.registry.ctx("UiInvalidation").bump(tm.UiChange.Selection), ["watcher"]),
        (lambda: tree.request_global_update(), ["top", "inner", "watcher"]),
    ]
    for ask, expected in passes:
        panels.clear()
        ask()
        assert tree.update() is False
        assert [name for kind, name in panels if kind == "update"] == expected
    top.setWidth(120)
    assert tree.update() is True and top.getComputedWidth() == 120


def test_a_hidden_subtree_is_neither_updated_nor_drawn(panels):
    hidden = place(Recorder("hidden", tree.get_root()), 0, 0, 100, 100)
    below = Recorder("below", hidden)
    shown = place(Recorder("shown", tree.get_root()), 100, 0, 100, 100)
    hidden.hide()
    frame()
    assert sorted(set(panels)) == [("draw", "shown"), ("update", "shown")]
    panels.clear()
    below.request_update()  # the quick path: its ancestor is hidden
    frame()
    assert panels == [("draw", "shown")]
    assert not hidden.visible() and shown.visible()


def test_a_panel_shown_during_the_frame_is_drawn_from_the_next_one(panels):
    late = place(Recorder("late", tree.get_root()), 0, 0, 50, 50)
    late.hide()
    frame()
    panels.clear()
    frame(between=late.show)
    assert drawn(panels) == []  # width 0 until the tree is laid out again
    frame()
    assert drawn(panels) == ["late"]


def test_an_overlapping_panel_is_drawn_last_without_walking_its_children(panels):
    root = tree.get_root()
    overlay = place(Overlay("overlay", root), 0, 0, 50, 50)
    Recorder("insideOverlay", overlay)
    place(Recorder("after", root), 50, 0, 50, 50)
    frame()
    assert drawn(panels) == ["after", "overlay"]
    assert [panel.name() for panel in tree.hierarchy(root)] == ["after", "overlay"]


# (where the mouse clicks, the focus afterwards): the inner panel cannot take the focus but the
# outer one can; the loose panel has no focusable panel above it
CLICKS = [
    ((250, 20), ""),
    ((20, 20), "/outer"),
    ((250, 20), "/outer"),
]


def test_a_click_focuses_the_nearest_focusable_panel(panels):
    outer = place(Focusable("outer", tree.get_root()), 0, 0, 100, 100)
    place(Recorder("inner", outer), 10, 10, 50, 50)
    place(Recorder("loose", tree.get_root()), 200, 0, 100, 100)
    frame()
    for position, expected in CLICKS:
        frame(position)
        frame(position, left=True)
        assert tree.currently_focused() == expected
    assert tm.registry.ctx("UIState").focusedPanel == "/outer"
    assert [entry for entry in panels if entry[0] == "activated"] == []  # no previous focus
    tree.set_focused("/outer/inner")
    panels.clear()
    frame((20, 20))
    frame((20, 20), left=True)
    assert tree.currently_focused() == "/outer"
    assert [entry for entry in panels if entry[0] in ("activated", "deactivated")] == [
        ("deactivated", "inner"), ("deactivated", "outer"), ("activated", "outer")]


def test_hover_moving_into_a_child_leaves_every_ancestor_then_enters_them_again(panels):
    outer = place(Recorder("outer", tree.get_root()), 0, 0, 200, 200)
    middle = place(Recorder("middle", outer), 0, 0, 100, 100)
    place(Recorder("child", middle), 0, 0, 50, 50)
    frame()
    panels.clear()
    frame((75, 75))  # the first hover: nothing to leave, nothing sent
    assert tree.currently_hovered() == "/outer/middle"
    assert [entry for entry in panels if entry[0] != "draw"] == []
    frame((25, 25))
    assert [entry for entry in panels if entry[0] != "draw"] == [
        ("exited", "middle"), ("exited", "outer"),
        ("entered", "child"), ("entered", "middle"), ("entered", "outer")]
    assert tm.registry.ctx("UIState").hoveredPanel == "/outer/middle/child"


class Splitter(tree.Panel):
    def set_target_sizes(self, sizes):
        self.targets = sizes


@pytest.fixture
def stored_options():
    """Options written by a test, put back afterwards."""
    keys = ("showBottomDock", "showLeftDock", "showRightDock", "showHeader")
    saved = {key: options.read(key) for key in keys}
    yield
    for key, value in saved.items():
        options.write(key, value)


def test_options_open_the_docks_and_show_panels(panels, stored_options):
    root = tree.get_root()
    middle, body, header = Splitter("bodyMiddle", root), Splitter("mainBody", root), Recorder("header", root)
    bottom, left, right = (options.read(key) for key in ("bottomDockRatio", "leftDockRatio", "rightDockRatio"))
    options.write("showBottomDock", False)
    assert middle.targets == [1.0, 0.0]
    options.write("showBottomDock", True)
    assert middle.targets == [1.0 - bottom, bottom]
    options.write("showRightDock", False)
    options.write("showLeftDock", True)
    assert body.targets == [left, 1.0 - left, 0.0]
    options.write("showRightDock", True)
    assert body.targets == [left, 1.0 - left - right, right]
    options.write("showHeader", False)
    assert header.getDisplay() is Display.Off and header.update_requested()
    options.write("showHeader", True)
    assert header.getDisplay() is Display.Flex
    tree.clear()
    tree.on_option_set("showBottomDock")  # nothing registered: nothing happens
    tree.on_option_set("showRangeSlider")


class FailingDraw(operator.Operator):
    name = "failingLayoutDraw"
    is_drawable = True

    @classmethod
    def draw(cls, node):
        raise ValueError("no drawing today")


def test_an_operator_whose_draw_raises_is_cancelled_with_a_timed_message(panels):
    focused = place(Focusable("focused", tree.get_root()), 0, 0, 100, 100)
    tree.set_focused("/focused")
    printed = StringIO()
    with operator.registered(FailingDraw), contextlib.redirect_stderr(printed):
        focused.set_operator("failingLayoutDraw")
        assert tree.get_focused_panel_operator() is FailingDraw
        frame()
        assert tree.g_tooltip["timed"][0] == "ERROR: failingLayoutDraw draw() failed"
        operator.g_state["modalOperator"] = FailingDraw()
        tree.set_timed_tooltip("")
        frame()
        assert operator.active() is None
        assert tree.g_tooltip["timed"][0] == "ERROR: failingLayoutDraw draw() failed"
    assert printed.getvalue().count("ValueError: no drawing today") == 2
    focused.set_operator("unknownOperator")
    assert tree.get_focused_panel_operator() is None and tree.currently_focused() == ""


class Capturing(Recorder):
    CaptureEvents = True

    def on_window_event(self, event):
        return event == "mine"


def test_window_events_go_to_the_first_capturing_panel_above_the_hovered_one(panels):
    outer = Capturing("outer", tree.get_root())
    Recorder("inner", outer)
    assert not tree.capturing_panel("mine")  # nothing hovered
    tree.set_hovered("/outer/inner")
    assert tree.capturing_panel("mine") and not tree.capturing_panel("other")
    tree.set_hovered("/outer/missing")
    assert not tree.capturing_panel("mine")


class Light(widgets.Widget):
    """A gizmo stand-in: a widget that counts its draws."""

    def __init__(self, parent):
        super().__init__(parent)
        self.draws = 0

    def _draw(self, context):
        self.draws += 1

    def modal(self, event):
        return event == "handled"


def test_a_requested_gizmo_is_made_at_the_next_update_and_drawn_by_its_panel(panels, monkeypatch, caplog):
    monkeypatch.setattr(gizmo, "find", {"light": Light}.get, raising=False)
    monkeypatch.setattr(gizmo, "get_context", lambda: None, raising=False)
    view = place(Recorder("view", tree.get_root()), 0, 0, 100, 100)
    view.set_gizmo("light")
    assert view.get_gizmo() is None
    frame()
    made = view.get_gizmo()
    assert isinstance(made, Light) and made.getParent() is view and made.draws == 1
    io = imgui.GetIO()
    assert view.on_window_event("handled") and not view.on_window_event("other")
    io.KeyAlt = True  # Alt held: the gizmo gets nothing
    assert not view.on_window_event("handled")
    io.KeyAlt = False
    with caplog.at_level(logging.WARNING, logger="tumbra.layout"):
        view.set_gizmo("missing")
        frame()
    assert caplog.messages == ["Gizmo 'missing' could not be found"] and view.get_gizmo() is made
    view.unset_gizmo()
    assert view.get_gizmo() is None and view.getChildCount() == 0
    with pytest.raises(AssertionError, match="was not of type `str`"):
        view.set_gizmo(3)


class Boxed(tree.Panel):
    Background = 0xFF804020
    Focusable = True


def test_a_background_box_and_the_focus_outline_in_pixels(panels):
    boxed = place(Boxed("boxed", tree.get_root()), 40, 40, 120, 80)
    tree.set_focused("/boxed")
    frame()
    pixels = headless_2d.pixels("layout", "background_and_focus", WIDTH, HEIGHT)
    assert headless_2d.near(pixels.at(100, 80), (0x20, 0x40, 0x80))  # 0xAABBGGRR
    assert headless_2d.near(pixels.at(40, 80), (0x55, 0x55, 0x55))  # the outline covers the edge
    assert pixels.at(20, 20) == (0, 0, 0)
    assert boxed.visible()
    place(tree.Node(tree.get_root()), 200, 150, 40, 40)
    tree.set_hovered("/boxed")
    frame(draw=tree.visualise_tree)
    pixels = headless_2d.pixels("layout", "tree_overlay", WIDTH, HEIGHT)
    for index, (x, y) in enumerate([(100, 80), (220, 170)]):
        assert headless_2d.near(pixels.at(x, y), util.col(util.index_to_color(index).toHex()).to_rgba()[:3])
    assert headless_2d.near(pixels.at(40, 80), (0xDD, 0xDD, 0xDD))  # the hovered panel


def test_tooltips_and_reports_must_be_text(panels):
    reporter = Recorder("reporter", tree.get_root())
    tree.set_tooltip("Line one\nLine two")
    assert tree.get_tooltip() == "Line one\nLine two"
    tree.clear_tooltip()
    assert tree.get_tooltip() == ""
    reporter.report("Saved")
    text, expiry = tree.g_tooltip["timed"]
    assert text == "Saved" and expiry == pytest.approx(time.time() + 2, abs=0.5)
    for wrong in (lambda: tree.set_tooltip(3), lambda: reporter.report(None),
                  lambda: tree.request_update("widget")):
        with pytest.raises(AssertionError, match="was not"):
            wrong()


def test_a_scroll_area_scrolls_by_wheel_within_its_content(panels):
    scroll = place(tree.ScrollArea("scroll", tree.get_root()), 0, 0, 200, 100)
    filler = tree.Node(scroll.container())
    filler.setHeight(400)
    assert scroll.container() is scroll.content
    frame()
    frame((50, 50))  # places the content: a quarter is visible
    assert (scroll.ratio, scroll.largest) == (0.25, 300)
    io = imgui.GetIO()
    frame_times = []
    # The frame time is the renderer's: large turns reach the ends whatever it is.
    for wheel, expected in ((-1.0, None), (-1e6, 300), (1e6, 0)):
        io.MouseWheel = wheel
        frame((50, 50), between=lambda: frame_times.append(io.DeltaTime))
        io.MouseWheel = 0.0
        frame((50, 50))
        if expected is None:
            expected = pytest.approx(200 * frame_times[0])
        assert scroll.scroll_position() == expected
    assert tree.g_state["scrollScrollArea_"]["scrollPosition"] == 0
    handle = (194, 10)  # the scrollbar is the right 12 pixels
    frame(handle, left=True)
    frame((194, 20), left=True)  # dragged 10 pixels: 10 / ratio
    assert scroll.scroll_position() == 40 and tree.g_state["scrollScrollArea_"]["isScrolling"]
    frame((194, 20))
    assert not tree.g_state["scrollScrollArea_"]["isScrolling"]
    scroll.set_scroll_position(150)
    frame((50, 50))
    frame((50, 50))
    assert filler.getTopLeft().y == -150 and scroll.handle.getComputedHeight() == 25


class Clipped(tree.Panel):
    """Fills far past its own rectangle."""

    Clip = True

    def draw(self):
        self.getDrawList().AddRectFilled(ImVec2(0, 0), ImVec2(WIDTH, HEIGHT), 0xFFFFFFFF)


def test_a_clipped_panel_draws_inside_itself_and_leaves_the_window_clip_as_it_was(panels):
    place(Clipped("clipped", tree.get_root()), 20, 20, 50, 50)
    frame()
    after = []

    def draw_and_ask():
        tree.draw()
        after.append(imgui.IsRectVisible(ImVec2(200, 200), ImVec2(210, 210)))

    frame(draw=draw_and_ask)
    pixels = headless_2d.pixels("layout", "clipped", WIDTH, HEIGHT)
    assert after == [True]
    assert pixels.at(40, 40) == (255, 255, 255) and pixels.at(100, 100) == (0, 0, 0)
