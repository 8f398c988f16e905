"""tumbra.gizmo: the registry, the option records and their current values, the routing of window
events to a gizmo's handlers, the selection-change test on release, the clipped draw and the
options sidebar, drawn in headless 2D frames with a scripted mouse."""

import io
import sys

import imgui
import pytest
import tumbra_testing as probe
import tumbrac as tm
from current_scene import scene  # noqa: F401 (a fixture)
from imgui import ImVec2
from tumbra import gizmo, hotkeys, layout, operator
from tumbra.types import EnumItem
from tumbra.widgets.enum_widget import EnumWithLabelWidget
from tumbra.widgets.text_field import TextField
from window_events import window_event

import headless_2d
from headless_2d import surface  # noqa: F401 (a fixture)

FLAGS = (imgui.ImGuiWindowFlags_NoDecoration | imgui.ImGuiWindowFlags_NoBackground
         | imgui.ImGuiWindowFlags_NoMove | imgui.ImGuiWindowFlags_NoSavedSettings)
WIDTH, HEIGHT = headless_2d.WIDTH, headless_2d.HEIGHT
AWAY = (-100, -100)


class Probe(gizmo.Gizmo):
    """Probes the framework

    Its handlers write down what they get."""

    name = "probeGizmo"
    label = "Probe"
    options = [
        gizmo.BooleanOption("flag", True, help="A flag"),
        gizmo.ScalarOption("weight", 0.5),
        gizmo.IntegerOption("count", 3),
        gizmo.BooleanOption("append", optional=True),
        gizmo.StringOption("given", "text", optional=True, value=None),
    ]

    def __init__(self, parent):
        super().__init__(parent)
        self.calls = []
        self.selection_changes = 0

    def on_selection_changed(self):
        self.selection_changes += 1

    def on_mouse_press(self, event):
        self.calls.append("press")
        return True

    def on_mouse_move(self, event):
        self.calls.append("move")
        return True

    def on_keyboard_press(self, event):
        self.calls.append("key press")
        return True

    def on_keyboard_release(self, event):
        self.calls.append("key release")
        return True


@pytest.fixture
def registered():
    gizmo.register(Probe)
    saved = [dict(record) for record in Probe.options]
    yield Probe
    for record, before in zip(Probe.options, saved):
        record.clear()
        record.update(before)
    gizmo.unregister(Probe)


@pytest.fixture
def tooltips(monkeypatch):
    """The tooltips the panels are given, in order."""
    shown = []
    monkeypatch.setattr(layout, "set_tooltip", shown.append, raising=False)
    return shown


@pytest.fixture
def root(surface):
    """A root node of the display's size, laid out in each frame."""
    node = tm.layout.Node()
    node.setWidth(WIDTH)
    node.setHeight(HEIGHT)
    return node


def frame(root, position=AWAY, left=False, draw=lambda: None):
    """One 2D frame: the pointer and button, the layout, then `draw` in a full-display window."""
    io = imgui.GetIO()
    io.MousePos = ImVec2(*position)
    io.MouseDown[0] = left
    with headless_2d.frame():
        root.calculateLayout(WIDTH, HEIGHT)
        imgui.SetNextWindowPos(ImVec2(0, 0))
        imgui.SetNextWindowSize(ImVec2(WIDTH, HEIGHT))
        imgui.Begin("Gizmos", flags=FLAGS)
        try:
            draw()
        finally:
            imgui.End()


def test_registration_keeps_the_first_position_and_reports_misuse(registered):
    class Other(gizmo.Gizmo):
        name = "otherGizmo"

    gizmo.register(Other)
    try:
        names = list(gizmo.g_registered_gizmos)
        gizmo.unregister(Probe)
        assert gizmo.find("probeGizmo") is None and "probeGizmo" in gizmo.g_registered_gizmos
        gizmo.register(Probe)
        assert list(gizmo.g_registered_gizmos) == names and gizmo.find("probeGizmo") is Probe
        with pytest.raises(AssertionError, match=r"^%s \(probeGizmo\) already registered$" % Probe):
            gizmo.register(Probe)
    finally:
        gizmo.unregister(Other)
    with pytest.raises(AssertionError, match="^%s not registered$" % Other):
        gizmo.unregister(Other)
    assert gizmo.find("noSuchGizmo") is None


def test_option_values_belong_to_the_class(registered, root):
    first, second = Probe(root), Probe(root)
    assert gizmo.get_option("probeGizmo", "weight") == 0.5
    assert gizmo.get_option("probeGizmo", "missing") is None
    gizmo.set_option("probeGizmo", "weight", 0.75)
    assert first.parse_options()["weight"] == second.parse_options()["weight"] == 0.75
    with pytest.raises(AssertionError, match="<class 'int'> != <class 'float'>"):
        gizmo.set_option("probeGizmo", "weight", 1)
    for call in (lambda: gizmo.get_option("noSuchGizmo", "weight"),
                 lambda: gizmo.set_option("noSuchGizmo", "weight", 1.0)):
        with pytest.raises(RuntimeError, match="^Could not find gizmo 'noSuchGizmo'$"):
            call()


def test_parse_options_leaves_out_an_optional_option_without_a_value(registered, root):
    parsed = Probe(root).parse_options()
    assert parsed == {"flag": True, "weight": 0.5, "count": 3, "given": "text"}
    assert all(record["original"] == record["default"] for record in Probe.options)


def test_the_option_records_are_those_of_the_operator_framework():
    assert gizmo.ScalarOption("size", 2.0, max=5.0) == operator.ScalarOption("size", 2.0, max=5.0)
    assert gizmo.EntityOption("target")["default"] == tm.registry.null
    assert gizmo.EnumOption("pick")["items"] == () and gizmo.IntegerOption("n")["max"] == 10
    assert [m.value for m in gizmo.Modifier] == [0, 1, 2, 3, 4]
    context = gizmo.Context()
    assert (context.scene, context.viewport, context.camera) == (tm.registry.null,) * 3


# (device, type, value, what the probe writes down; None: not handled)
ROUTES = [
    ("KEYBOARD", "A", "PRESS", "key press"),
    ("KEYBOARD", "A", "RELEASE", "key release"),
    ("KEYBOARD", "A", "REPEAT", None),
    ("MOUSE", "LEFTMOUSE", "PRESS", "press"),
    ("MOUSE", "MIDDLEMOUSE", "PRESS", "press"),
    ("MOUSE", "RIGHTMOUSE", "PRESS", "press"),
    ("MOUSE", "MOUSEMOVE", "PRESS", "move"),
    ("MOUSE", "WHEELUPMOUSE", "PRESS", None),
    ("MOUSE", "LEFTMOUSE", "DOUBLE_CLICK", None),
]


@pytest.mark.parametrize("device, kind, value, handler", ROUTES)
def test_modal_routes_an_event_to_its_handler(registered, root, device, kind, value, handler):
    probe_gizmo = Probe(root)
    handled = probe_gizmo.modal(window_event(kind, value, device))
    assert handled is (handler is not None)
    assert probe_gizmo.calls == ([handler] if handler else [])


def test_the_selection_lead_is_compared_on_release(registered, root, scene):
    probe_gizmo = Probe(root)
    marker = tm.scene.create(tm.kMarker, "lead", scene)
    release = window_event("LEFTMOUSE", "RELEASE", "MOUSE")
    assert probe_gizmo.modal(release) is False and probe_gizmo.selection_changes == 0
    tm.scene.setSelection([marker])
    assert probe_gizmo.modal(window_event("LEFTMOUSE", "PRESS", "MOUSE"))
    assert probe_gizmo.selection_changes == 0  # a press does not look
    probe_gizmo.modal(release)
    probe_gizmo.modal(release)
    assert probe_gizmo.selection_changes == 1
    tm.scene.setSelection([])
    probe_gizmo.modal(release)
    assert probe_gizmo.selection_changes == 2


def test_the_base_handlers_handle_nothing(root):
    plain = gizmo.Gizmo(root)
    for kind, value, device in (("A", "PRESS", "KEYBOARD"), ("LEFTMOUSE", "PRESS", "MOUSE"),
                                ("MOUSEMOVE", "PRESS", "MOUSE")):
        assert plain.modal(window_event(kind, value, device)) is False
    assert plain.get_left_sidebar() is not plain.get_right_sidebar()


def test_the_tooltip_is_the_class_override_or_the_first_docstring_line(registered):
    assert Probe.get_tooltip() == "Probes the framework"
    Probe.set_tooltip("Set")
    try:
        assert Probe.get_tooltip() == "Set" and gizmo.Gizmo.get_tooltip() == "Interactive and visual UI"
    finally:
        Probe.set_tooltip("")


def test_the_gizmo_fills_its_parent_and_the_sidebars_its_sides(registered, root):
    probe_gizmo = Probe(root)
    frame(root)
    assert (probe_gizmo.getComputedWidth(), probe_gizmo.getComputedHeight()) == (WIDTH, HEIGHT)
    left, right = probe_gizmo.get_left_sidebar(), probe_gizmo.get_right_sidebar()
    assert (left.getComputedLeft(), left.getComputedTop(), left.getComputedWidth()) == (5, 5, 200)
    assert left.getComputedHeight() == HEIGHT - 10
    assert right.getComputedLeft() == WIDTH - 5 - 200


class Painter(gizmo.Gizmo):
    """Fills the whole display in red, then raises when asked to."""

    name = "painter"
    options = []

    def __init__(self, parent, fail=False):
        super().__init__(parent)
        self.fail = fail

    def draw_with_context(self, context):
        self.getDrawList().AddRectFilled(ImVec2(0, 0), ImVec2(WIDTH, HEIGHT), 0xFF0000FF)
        if self.fail:
            raise ValueError("draw failed")


def place(node, left, top, width, height):
    node.setPosition(left, edge=tm.layout.Edge.Left)
    node.setPosition(top, edge=tm.layout.Edge.Top)
    node.setWidth(width)
    node.setHeight(height)
    node.setPositionType(tm.layout.Position.Absolute)
    return node


@pytest.mark.parametrize("clip", [False, True])
def test_a_clipped_gizmo_draws_inside_its_rectangle_only_even_when_drawing_raises(root, clip):
    panel = place(tm.layout.Node(root), 100, 60, 80, 40)
    painter = Painter(panel, fail=clip)
    painter.clip = clip
    outside = []

    def draw():
        try:
            painter._draw(gizmo.Context())
        except ValueError:
            outside.append("raised")
        # Drawn after the gizmo: the clip rectangle must be gone again.
        painter.getDrawList().AddRectFilled(ImVec2(0, 0), ImVec2(20, 20), 0xFF00FF00)

    frame(root, draw=draw)
    picture = headless_2d.pixels("gizmo", "clipped" if clip else "unclipped")
    assert picture.at(140, 80)[0] > 200  # inside the gizmo: red
    assert (picture.at(60, 80)[0] > 200) is not clip  # outside it: red only without clipping
    assert picture.at(10, 10)[1] > 200  # drawn after it: green
    assert outside == (["raised"] if clip else [])


def test_the_options_panel_without_a_gizmo_reads_no_gizmo(root, monkeypatch):
    shown = []
    original = TextField.draw
    monkeypatch.setattr(TextField, "draw", lambda self, label, text: (shown.append((label, text)),
                                                                      original(self, label, text))[1])
    options = gizmo.GizmoOptions(root)
    options.update()
    frame(root, draw=options.draw)
    assert shown == [("Gizmo", "No Gizmo")] and options.option_widgets == []


def test_the_options_panel_makes_one_widget_per_option_type(registered, root, monkeypatch):
    printed = io.StringIO()
    monkeypatch.setattr(sys, "stdout", printed)
    items = [EnumItem("first", 0, 0, "First"), EnumItem("second", 1, 0, "Second")]
    Probe.options = Probe.options + [
        gizmo.EnumOption("texts", items=("a", "b")),
        gizmo.EnumOption("icons", items=items),
        gizmo.EnumOption("empty"),
        gizmo.GenericOption("anything", 2.5),
        {**gizmo.StringOption("odd"), "type": "Colour"},
    ]
    made = []
    try:
        frame(root, draw=lambda: made.append(Probe(root)))  # widgets measure text in a frame
        probe_gizmo = made[0]
        kinds = [(record["name"], type(widget)) for record, widget, _tip in
                 probe_gizmo.gizmo_options.option_widgets]
    finally:
        Probe.options = Probe.options[:5]
    assert kinds == [("flag", tm.widgets.SliderBoolean), ("weight", tm.widgets.SliderScalar),
                     ("count", tm.widgets.SliderInteger), ("append", tm.widgets.SliderBoolean),
                     ("texts", tm.widgets.SliderEnum), ("icons", EnumWithLabelWidget),
                     ("anything", TextField)]
    assert "Unknown gizmo option type 'Colour'\n" in printed.getvalue()
    assert probe_gizmo.gizmo_options.tooltip == "Probes the framework"


def test_the_shortcut_field_shows_when_the_gizmo_has_shortcuts(registered, root):
    assert not Probe(root).gizmo_options.shortcut_field.isVisible()
    with hotkeys.registered("probeGizmo", "CTRL+G"):
        assert Probe(root).gizmo_options.shortcut_field.isVisible()


def test_clicking_the_boolean_option_toggles_its_value(registered, root, tooltips):
    probe_gizmo = Probe(root)
    frame(root, draw=lambda: probe_gizmo._draw(gizmo.Context()))
    record, slider, _tip = probe_gizmo.gizmo_options.option_widgets[0]
    top_left, bottom_right = slider.getTopLeft(), slider.getBottomRight()
    centre = ((top_left.x + bottom_right.x) / 2, (top_left.y + bottom_right.y) / 2)
    for left in (False, True, False):
        frame(root, centre, left, draw=lambda: probe_gizmo._draw(gizmo.Context()))
    assert record["default"] is False
    assert gizmo.get_option("probeGizmo", "flag") is False
    assert tooltips and set(tooltips) == {"A flag"}
    headless_2d.pixels("gizmo", "options_panel")
