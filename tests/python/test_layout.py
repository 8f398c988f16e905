"""tumbrac.layout: the flexbox layout node as scripts build, style, lay out and query it; who
owns a node; names; the cached absolute geometry; the engine's refusals as Python errors."""

import gc
import math

import pytest
import tumbra_testing as probe
from imgui import ImVec2
from tumbrac import layout
from tumbrac.layout import Align, Display, Edge, FlexDirection, Gutter, Node, Position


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
