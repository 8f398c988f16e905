"""tumbrac.widgets: the widget base and its Python subclasses, whose hooks the base draw calls,
and the ready-made widgets with their return records, drawn in headless 2D frames with a
scripted mouse (Dear ImGui's io set before each frame, as a host does)."""

import gc
import os

import imgui
import png_image
import pytest
import tumbra_testing as probe
import tumbrac
from imgui import ImVec2
from tumbrac import layout, widgets
from tumbrac import types as t
from widget_frames import place, window_frame

WIDTH, HEIGHT = 240, 160
AWAY = (-100, -100)
HOOKS = ("onClicked", "onDoubleClicked", "onEntered", "onExited", "onHovered", "onActivated",
         "onDeactivated", "onResized", "onMoved", "onGeometryChanged")


@pytest.fixture(scope="module")
def surface():
    error = probe.startRenderer(WIDTH, HEIGHT)
    if error == "no device":
        pytest.skip("No EGL device")
    assert error == ""
    try:
        yield imgui.GetIO()
    finally:
        probe.stopRenderer()


@pytest.fixture
def root(surface):
    """The root of the display's size; one frame makes the window the pointer will find."""
    node = layout.Node()
    node.setWidth(WIDTH)
    node.setHeight(HEIGHT)
    frame(node, AWAY)
    return node


def frame(root, position, left=False, middle=False, draw=lambda: None):
    """One 2D frame: the pointer and buttons, the layout, then `draw` in a full-display window."""
    io = imgui.GetIO()
    io.MousePos = ImVec2(*position)
    io.MouseDown[0] = left
    io.MouseDown[2] = middle
    window_frame(root, WIDTH, HEIGHT, draw)


class Recorder(widgets.Widget):
    """Writes down every hook it gets, per draw."""

    def __init__(self, parent):
        super().__init__(parent)
        self.frames = []
        self.args = []

    def draw(self):
        self.frames.append([])
        super().draw()

    def _note(self, name, *args):
        self.frames[-1].append(name)
        self.args.append((name,) + args)


for _hook in HOOKS:
    setattr(Recorder, _hook, lambda self, *args, _name=_hook: self._note(_name, *args))


def test_the_hooks_of_a_python_subclass_run_in_order_over_one_mouse_sequence(root):
    widget = place(Recorder(root), 40, 30, 100, 20)
    assert isinstance(widget, layout.Node) and widget.getLayout() is widget
    assert root.getChild(0) is widget  # the same Python object, subclass and all
    script = [(AWAY, False), ((50, 40), False), ((50, 40), True), ((80, 40), True),
              ((200, 40), True), ((90, 40), True), ((90, 40), False), (AWAY, False)]
    held = []
    for position, left in script:
        frame(root, position, left, draw=widget.draw)
        held.append(widget.isActive())
    assert widget.frames == [
        ["onResized", "onMoved", "onGeometryChanged"],
        ["onEntered", "onHovered"],
        ["onHovered", "onActivated", "onClicked"],
        ["onHovered"],
        ["onExited"],
        ["onEntered", "onHovered"],
        ["onHovered", "onDeactivated"],
        ["onExited"],
    ]
    assert held == [False, False, True, True, True, True, False, False]
    geometry = {name: args for name, *args in widget.args if name in
                ("onResized", "onMoved", "onGeometryChanged", "onClicked")}
    assert geometry["onResized"] == [ImVec2(100, 20)] and geometry["onMoved"] == [ImVec2(40, 30)]
    rect = geometry["onGeometryChanged"][0]
    assert isinstance(rect, t.Rect2D) and (rect.topLeft, rect.bottomRight) == (
        ImVec2(40, 30), ImVec2(140, 50))
    assert geometry["onClicked"] == [0]


def test_only_the_hooks_a_subclass_defines_call_python(root):
    class Activated(widgets.Widget):
        def __init__(self, parent):
            super().__init__(parent)
            self.calls = []

        def onActivated(self):
            self.calls.append("activated")
            return "ignored"

    widget = place(Activated(root), 10, 10, 50, 50)
    plain = place(widgets.Widget(root), 100, 10, 50, 50)
    for position, left in (((20, 20), False), ((20, 20), True), ((25, 20), True), ((25, 20), False)):
        frame(root, position, left, draw=lambda: (widget.draw(), plain.draw()))
    assert widget.calls == ["activated"]
    frame(root, (110, 20), draw=plain.draw)
    frame(root, (110, 20), True, draw=plain.draw)
    assert plain.isActivated()  # the plain widget runs the same base draw, calling no Python
    frame(root, (110, 20), draw=plain.draw)
    assert widget.onClicked(0) is None  # the base hook, callable directly, does nothing
    widget.onActivated()
    assert widget.calls == ["activated", "activated"]


def test_a_draw_that_skips_the_base_fires_nothing(root):
    class Silent(Recorder):
        def draw(self):
            self.frames.append([])

    widget = place(Silent(root), 10, 10, 50, 50)
    for left in (False, True, False):
        frame(root, (20, 20), left, draw=widget.draw)
    assert widget.frames == [[], [], []] and not widget.isHovered()


def test_a_widget_of_zero_width_fires_nothing_and_is_not_hovered(root):
    widget = place(Recorder(root), 10, 10, 0, 50)
    for left in (False, True, False):
        frame(root, (10, 20), left, draw=widget.draw)
    assert widget.frames == [[], [], []] and not widget.isHovered() and not widget.isActive()


def test_hide_and_show_make_the_next_draw_report_the_geometry_again(root):
    widget = place(Recorder(root), 10, 10, 50, 50)
    frame(root, AWAY, draw=widget.draw)
    frame(root, AWAY, draw=widget.draw)
    widget.hide()
    assert widget.isHidden() and root.getChild(0).getDisplay() is layout.Display.Off
    widget.show()
    frame(root, AWAY, draw=widget.draw)
    assert widget.frames == [["onResized", "onMoved", "onGeometryChanged"], []] + [
        ["onResized", "onMoved", "onGeometryChanged"]]


def test_button_numbers_are_clamped_and_dragging_needs_the_widget_active(root):
    widget = place(widgets.Widget(root), 10, 10, 50, 50)
    frame(root, (20, 20), draw=widget.draw)
    frame(root, (20, 20), middle=True, draw=widget.draw)
    assert widget.isClicked(2) and widget.isClicked(5) and not widget.isClicked(-1)
    assert not widget.isClicked() and not widget.isDragging()
    frame(root, (20, 20), draw=widget.draw)
    frame(root, (100, 100), left=True, draw=widget.draw)  # pressed away from the widget
    frame(root, (150, 120), left=True, draw=widget.draw)
    assert imgui.IsMouseDragging(0) and not widget.isDragging()
    frame(root, AWAY, draw=widget.draw)


def test_an_exception_in_a_hook_leaves_the_draw_that_fired_it(root):
    class Failing(widgets.Widget):
        def onResized(self, size):
            raise ValueError("hook failed at %d" % size.x)

    widget = place(Failing(root), 10, 10, 30, 30)
    with pytest.raises(ValueError, match="hook failed at 30"):
        frame(root, AWAY, draw=widget.draw)


def test_a_subclass_of_a_ready_made_widget_gets_no_routing(root):
    class Rect(widgets.Rectangle):
        def onResized(self, size):
            raise AssertionError("not routed")

    widget = place(Rect(root), 10, 10, 30, 30)
    frame(root, AWAY, draw=widget.draw)


def test_a_slider_returns_its_record_over_a_drag(root):
    slider = place(widgets.SliderScalar(root, "Amount", minVal=0.0, maxVal=10.0), 20, 20, 100, 20)
    value, records = 3.0, []

    def draw():
        nonlocal value
        records.append(slider.draw(value))
        value = records[-1].value

    frame(root, (30, 30), draw=draw)
    frame(root, (30, 30), left=True, draw=draw)
    for x in (45, 60, 75):
        frame(root, (x, 30), left=True, draw=draw)
    frame(root, (75, 30), draw=draw)
    during, last = records[-2], records[-1]
    assert isinstance(last, widgets.SliderScalar2Rv)
    assert during.editing and not during.edited and during.value == pytest.approx(7.5, abs=0.2)
    assert last.edited and not last.editing and last.clickValue == 3.0
    assert last.value == pytest.approx(7.5, abs=0.2) and slider.value() == last.value
    with pytest.raises(AttributeError):
        last.value = 1.0
    with pytest.raises(TypeError):
        widgets.SliderScalar2Rv()


def test_the_record_classes_keep_their_attribute_order():
    names = [n for n in vars(widgets.OutlinerItemRv) if not n.startswith("_")]
    assert names == ["dragged", "hovered", "select", "toggleLevel", "toggleVisibility"]
    state = widgets.NotePressState()
    assert (state.isHovered, state.isActivated, state.isDeactivated) == (False, False, False)
    for record in ("SliderIntegerRv", "SliderEnumRv", "SliderScalar3Rv", "ColorPickerRv",
                   "ColorPickerPopupRv"):
        assert [n for n in vars(getattr(widgets, record)) if not n.startswith("_")] == [
            "value", "clickValue", "edited", "editing"]


def test_draws_outside_a_frame_raise():
    parent = layout.Node()
    for draw in (widgets.Widget(parent).draw, widgets.Rectangle(parent).draw,
                 lambda: widgets.SliderBoolean(parent, "b").draw(True)):
        with pytest.raises(RuntimeError, match="No Dear ImGui frame is open"):
            draw()
    with pytest.raises(TypeError):
        widgets.Widget(None)


def test_a_check_button_scales_with_the_interface_and_an_icon_does_not(root):
    state = tumbrac.registry.ctx("ApplicationStateComponent")
    scaled = 24 * state.dpiScale * state.resolutionScale
    button, icon = widgets.CheckButton(root, 0), widgets.Icon(root, 0)
    assert (button.getWidth(), button.getHeight()) == (scaled, scaled)
    assert (icon.getWidth(), icon.getHeight()) == (24, 24)


def png(width, height, rgb):
    return png_image.encode(width, height, bytes(rgb) * (width * height))


def test_images_take_bytes_or_integer_sequences(root):
    empty, blank = widgets.Image(root), widgets.Image(root, b"")
    assert empty.getWidth() == blank.getWidth() == 150
    encoded = png(4, 2, (255, 0, 0))
    for data in (encoded, bytearray(encoded), list(encoded)):
        image = widgets.Image(root, data)
        assert (image.getWidth(), image.getAspectRatio()) == (4, 2)
    for bad, error in (([300], ValueError), ([1.5], TypeError), (3, TypeError)):
        with pytest.raises(error):
            empty.replace(bad)
    assert empty.getWidth() == 150  # unchanged
    place(empty, 0, 0, 150, 100)
    frame(root, AWAY, draw=empty.draw)
    picture = probe.readPixels()
    grey = picture[(50 * WIDTH + 10) * 3:(50 * WIDTH + 10) * 3 + 3]
    assert grey[0] == grey[1] == grey[2] and grey[0] > 0  # the grey box of "No image"


def test_an_inner_node_reached_from_python_does_not_outlive_its_widget():
    parent = layout.Node()
    buffer = widgets.Buffer(parent)
    strip = buffer.getChild(0)  # made by the widget for itself: no Python object owns it
    assert type(strip) is layout.Node and strip.getParent() is buffer
    assert buffer.getChild(0) is strip
    strip.setName("strip")
    del buffer
    gc.collect()
    assert parent.getChildCount() == 0 and layout.find("strip") is None
    with pytest.raises(RuntimeError, match="The object was destroyed by its owner"):
        strip.getChildCount()
    with pytest.raises(TypeError):
        layout.intersect(strip, parent)


def snapshot(name):
    """The framebuffer, also written as widgets/<name>.png in the working folder for a look."""
    rgb = probe.readPixels()
    os.makedirs("widgets", exist_ok=True)
    with open(os.path.join("widgets", name + ".png"), "wb") as file:
        file.write(png_image.encode(WIDTH, HEIGHT, rgb))
    return rgb


def pixel(rgb, x, y):
    i = (y * WIDTH + x) * 3
    return tuple(rgb[i:i + 3])


def test_each_ready_made_widget_draws_and_returns_its_record(root):
    solver, *markers = probe.buildChain()
    assert tumbrac.scene.setCurrent(solver) == tumbrac.kSuccess
    red = t.Color(1, 0, 0, 1)
    made = [
        (widgets.SliderBoolean(root, "On##b"), lambda w: w.draw(True), bool),
        (widgets.SliderInteger(root, "Count", 0, 10), lambda w: w.draw(3, animated=True),
         widgets.SliderIntegerRv),
        (widgets.SliderScalar3(root, "Offset", t.Vector(0, 0, 0), None),
         lambda w: w.draw(t.Vector(1, 2, 3)), widgets.SliderScalar3Rv),
        (widgets.SliderEnum(root, "Kind", [0, 1, 2], ["a", "b", "c"]), lambda w: w.draw(1, False),
         widgets.SliderEnumRv),
        (widgets.CheckButton(root, 0), lambda w: w.draw(checked=True), bool),
        (widgets.Text(root, "Label", 0xFF00FF00), lambda w: w.draw(), type(None)),
        (widgets.OutlinerItem(root, 1), lambda w: w.draw(markers[0], isOpen=True),
         widgets.OutlinerItemRv),
        (widgets.ColorPickerButton(root), lambda w: w.draw(red), bool),
        (widgets.ColorPicker(root, "Tint"), lambda w: w.draw(red), widgets.ColorPickerRv),
        (widgets.ColorPickerPopup(root, "popup", 100, 80, 4), lambda w: w.draw(red),
         widgets.ColorPickerPopupRv),
        (widgets.Buffer(root), lambda w: w.draw(0, solver), type(None)),
    ]
    for i, (widget, _, _) in enumerate(made):
        place(widget, 0, i * 14, 200, 12)
    results = []
    probe.clear(0, 0, 0)
    frame(root, AWAY, draw=lambda: results.extend(draw(w) for w, draw, _ in made))
    snapshot("ready_made")
    assert [type(r) for r in results] == [kind for _, _, kind in made]
    assert results[2].value == t.Vector(1, 2, 3) and results[3].value == 1
    assert results[9].clickValue.r == 1 and not results[9].editing
    with pytest.raises(TypeError):
        widgets.SliderEnum(root, "Kind", [40000], ["far"])  # not 16 bits


def test_a_rectangle_fills_and_outlines_its_node(root):
    rect = place(widgets.Rectangle(root), 20, 20, 40, 30)
    rect.setOverrideFillColor(0xFF0000FF)
    rect.setOverrideStrokeColor(0xFF00FF00)
    probe.clear(0, 0, 0)
    frame(root, AWAY, draw=rect.draw)
    rgb = snapshot("rectangle")
    assert pixel(rgb, 40, 35) == (255, 0, 0) and pixel(rgb, 20, 35) == (0, 255, 0)
    assert pixel(rgb, 70, 35) == (0, 0, 0)


def test_a_mouse_area_reports_the_item_it_placed(root):
    node = place(layout.Node(root), 10, 10, 40, 40)
    empty = place(layout.Node(root), 60, 10, 0, 40)
    seen = []

    def draw():
        area = widgets.MouseArea(node)
        seen.append((area.isHovered(), area.isActive(), area.isActivated(), area.isClicked()))
        widgets.MouseArea(empty)  # nothing placed for a node of no width

    for left in (False, True, False):
        frame(root, (20, 20), left, draw=draw)
    assert seen == [(True, False, False, False), (True, True, True, True),
                    (True, False, False, False)]


def test_notes_draw_from_their_entity_and_others_are_refused(root):
    note = tumbrac.scene.create(tumbrac.kNote, "note")
    bbox = t.Rect2D(ImVec2(0, 0), ImVec2(WIDTH, HEIGHT))
    states = []
    frame(root, AWAY, draw=lambda: states.append(
        widgets.Note.draw(note, bbox, 0, ImVec2(0, 0), ImVec2(10, 20))))
    assert isinstance(states[0], widgets.NotePressState) and not states[0].isHovered
    with pytest.raises(ValueError, match="Not a note"):
        frame(root, AWAY, draw=lambda: widgets.Note.draw(
            probe.bareEntity(), bbox, 0, ImVec2(0, 0), ImVec2(10, 20)))


def test_a_node_draws_into_its_own_list_its_ancestors_or_the_window(root):
    node = place(layout.Node(root), 0, 0, 10, 10)
    child = layout.Node(node)
    lists = {}

    def draw():
        lists["window"] = imgui.GetWindowDrawList()
        lists["inherited"] = child.getDrawList()
        own = node.createDrawList()
        lists["own"], lists["child"] = own, child.getDrawList()
        node.submitDrawList()
        lists["after"] = node.getDrawList()

    frame(root, AWAY, draw=draw)
    window = lists["window"]
    assert lists["child"] is lists["own"] and lists["after"] is window
    assert lists["inherited"] is window and lists["own"] is not window
    with pytest.raises(RuntimeError, match="destroyed by its owner"):
        lists["own"].AddLine(ImVec2(0, 0), ImVec2(1, 1), 0xFFFFFFFF)  # the renderer's since submitted


def test_a_grid_selects_the_cells_under_a_left_drag(root):
    grid = place(widgets.Grid(root), 40, 30, 160, 100)
    steady = 1 / 60

    def step(position=AWAY, left=False):
        def draw():
            imgui.GetIO().DeltaTime = steady
            grid.draw()
        frame(root, position, left, draw=draw)

    grid.setZoom(ImVec2(10, 20), ImVec2(0, 0))
    for _ in range(120):
        if grid.getZoom() == grid.getZoomTarget():
            break
        step()
    assert grid.getZoom() == ImVec2(10, 20)
    grid.setSelectEnabled(True)

    def centre(x, y):
        corner = grid.toPixels(t.Coord2D(x, y))
        return corner.x + 5, corner.y + 10

    step(centre(4, 2))
    step(centre(4, 2), True)
    step(centre(1, 1), True)
    assert grid.isSelecting() and not grid.isSelecting(button=1) and not grid.isSelected()
    step(centre(1, 1))
    assert grid.isSelected() and not grid.isSelecting()
    cells = grid.getSelectionCoordinates()
    assert (cells.topLeft.x, cells.topLeft.y, cells.bottomRight.x, cells.bottomRight.y) == (1, 1, 5, 3)
    pixels = grid.getSelectionRectangle()
    assert (pixels.topLeft, pixels.bottomRight) == (grid.toPixels(t.Coord2D(1, 1)),
                                                    grid.toPixels(t.Coord2D(5, 3)))
    cell = grid.fromPixels(ImVec2(*centre(2, 3)))
    assert (cell.x, cell.y) == (2, 3)
    grid.setColor(widgets.GridColor.kRowDark, 0xFF112233)
    assert grid.getColor(widgets.GridColor.kRowDark) == 0xFF112233
    with pytest.raises(TypeError):
        grid.setColor(widgets.TimelineColor.kText, 0)  # another enumeration's member
    with pytest.raises(TypeError):
        widgets.Grid(parent=root)  # the parent is positional


def test_a_timeline_reports_the_frame_under_the_pointer(root):
    ruler = place(widgets.Timeline(root), 20, 20, 200, 25)
    ruler.setZoom(ImVec2(10, 1))
    ruler.setPan(ImVec2(0, 0))
    ruler.setPlaybackRange(0, 10)
    ruler.setSelectionRange(2, 4)
    ruler.setCurrentFrame(3)
    ruler.setColor(widgets.TimelineColor.kFill, 0xFF0000FF)
    assert ruler.getColor(widgets.TimelineColor.kFill) == 0xFF0000FF
    assert (ruler.getZoom(), ruler.getPan()) == (ImVec2(10, 1), ImVec2(0, 0))
    frame(root, (20 + 14.6 * 10, 30), draw=ruler.draw)
    assert ruler.getHoveredFrame() == 15
    assert [m.name for m in widgets.TimelineColor] == [
        "kText", "kFill", "kCurrentFrame", "kHoveredFrame", "kBackground", "kVerticalLine"]
    assert [int(m) for m in widgets.GridColor] == [0, 1, 2, 3, 4]


def test_a_graph_view_draws_the_dependency_graph_of_the_scene(root):
    solver, *_ = probe.buildChain()
    assert tumbrac.scene.setCurrent(solver) == tumbrac.kSuccess
    canvas = place(layout.Node(root), 0, 0, WIDTH, HEIGHT)
    graph = widgets.Graph(canvas, tumbrac.GraphType.kDependencyGraph)
    graph.showClusters(False)
    graph.showInternalEdges()
    probe.clear(0, 0, 0)
    for _ in range(2):
        frame(root, AWAY, draw=graph.draw)
    rgb = snapshot("dependency_graph")
    assert graph.getSize() == ImVec2(WIDTH, HEIGHT)  # grows to fill its parent
    assert len(set(rgb[i:i + 3] for i in range(0, len(rgb), 3))) > 2  # nodes and edges drawn
    with pytest.raises(TypeError):
        widgets.Graph(canvas, 1.5)
