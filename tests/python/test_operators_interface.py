"""The operators of cameras, viewport drawing and arrangement, and of the interface's panels and
docks, each run once through the operator framework: the camera operators against the sample
character looking through the default scene's viewport, the panel operators on the interface
that main.py's draw() builds on a headless 1280 x 720 context."""

import math
import time
import types

import __main__ as main
import imgui
import interface_frames
import pytest
import tumbrac as tm
from catalogue_double import named_operators
from headless_2d import pixels, started
from imgui_input import imgui_io, move_to, press, release  # noqa: F401 (a fixture)
from operator_scene import redo_next, reports, run, sample, undo_last  # noqa: F401 (fixtures)
from tumbra import _, commands, layout, operator, options
from tumbra.types import ViewportArrangement
from tumbra.widgets import splitter
from tumbrac import types as t
from window_events import deliver, window_event

WIDTH, HEIGHT = 1280, 720
HOST = tm.host.getInterface()


@pytest.fixture
def messages(monkeypatch):
    """The viewport messages shown, as (text, detail)."""
    shown = []
    monkeypatch.setattr(layout, "add_viewport_message", lambda msg, detail, *rest, **keys: shown.append((msg, detail)))
    return shown


@pytest.fixture
def looking(sample):
    """(viewport, camera): the sample scene's active viewport, a default one, through "persp"."""
    solver, _markers = sample
    viewport, camera = tm.scene.findByName("defaultViewport1"), tm.scene.findByName("persp")
    commands.set_camera(camera, viewport)
    before = {key: camera[key] for key in ("yaw", "pitch", "distance", "position", "zoom", "orthographic")}
    solver["activeViewport"] = viewport
    yield viewport, camera
    for key, value in before.items():
        camera[key] = value


def modal(kind, value, **fields):
    operator.immediate_modal(window_event(kind, value, "MOUSE", **fields))


def drag(io, button, start, end):
    kind = ("LEFTMOUSE", "RIGHTMOUSE", "MIDDLEMOUSE")[button]
    press(io, button, *start)
    modal(kind, "PRESS")
    move_to(io, *end)
    modal("MOUSEMOVE", "NOTHING")
    release(io, button)
    modal(kind, "RELEASE")


def test_every_operator_the_hotkeys_and_menus_name_is_registered():
    assert [name for name in named_operators() if operator.find(name) is None] == []


def test_tumbling_turns_a_user_camera_against_the_mouse(looking, imgui_io):
    _viewport, camera = looking
    yaw, pitch = camera["yaw"], camera["pitch"]
    run("cameraTumble")
    drag(imgui_io, 0, (100, 100), (140, 90))
    assert operator.active() is None, "the release finished it"
    assert (camera["yaw"], camera["pitch"]) == pytest.approx((yaw - 0.005 * 40, pitch + 0.005 * 10))


def test_tumbling_a_fixed_view_is_refused(looking, imgui_io):
    viewport, _camera = looking
    top = tm.scene.findByName("top")
    commands.set_camera(top, viewport)
    run("cameraTumble")
    assert operator.active() is None


def test_tracking_moves_the_camera_in_its_view_plane(looking, imgui_io):
    _viewport, camera = looking
    camera["yaw"], camera["pitch"], camera["roll"], camera["distance"] = 0.0, 0.0, 0.0, 1000.0
    before = camera["position"]
    run("cameraTrack")
    drag(imgui_io, 2, (100, 100), (110, 100))
    moved = camera["position"] - before
    assert (moved.x, moved.y, moved.z) == pytest.approx((-10 * math.sqrt(100) * 0.01, 0, 0))


@pytest.mark.parametrize("orthographic, prop, start, expected", [
    (True, "zoom", 1.0, 0.01),
    (False, "distance", 0.0, 0.0 + math.sqrt(0.01) * 10 * 0.015),
])
def test_dolly_keeps_its_floor_and_moves_from_zero(looking, imgui_io, orthographic, prop, start, expected):
    _viewport, camera = looking
    camera["orthographic"] = orthographic
    camera[prop] = start
    run("cameraDolly")
    drag(imgui_io, 1, (500, 100), (1000 if orthographic else 490, 100))
    assert camera[prop] == pytest.approx(expected)


@pytest.mark.parametrize("name, sign", [("cameraWheelUp", -1), ("cameraWheelDown", 1)])
def test_the_wheel_dollies_by_the_square_root_of_the_distance(looking, name, sign):
    _viewport, camera = looking
    camera["distance"] = 16.0
    run(name, 1.5)
    assert camera["distance"] == pytest.approx(16.0 + sign * 4.0 * 1.5 * 1.5)
    run(name, 10.0)
    assert camera["distance"] == pytest.approx(0.01 if sign < 0 else 16.0 + 9.0 + 5.0 * 100.0)


def test_camera_operators_without_an_active_viewport_cancel(sample):
    for name in ("cameraTumble", "cameraTrack", "cameraDolly", "cameraWheelUp", "cameraHome",
                 "cameraDuplicate", "frameSelection"):
        run(name)
        assert operator.active() is None


def test_camera_home_and_its_message(looking, messages):
    _viewport, camera = looking
    camera["distance"] = 3.0
    run("cameraHome")
    assert camera["distance"] == 70.0 and messages == [("Returned camera to home position", "persp")]


def test_set_camera_checks_what_it_is_given(looking, messages, reports):
    viewport, camera = looking
    left = tm.scene.findByName("left")
    run("setCamera", left, camera)
    assert reports[-1][0] == "persp was not a viewport" and viewport["camera"] == camera
    run("setCamera", viewport, viewport)
    assert reports[-1][0] == "defaultViewport1 was not a camera" and viewport["camera"] == camera
    run("setCamera", left)
    assert viewport["camera"] == left and messages == [("Set camera", "left")]


def test_camera_duplicate_looks_through_the_copy(looking, messages):
    viewport, camera = looking
    run("cameraDuplicate")
    duplicate = viewport["camera"]
    assert duplicate != camera and messages == [("Created duplicated Camera", str(duplicate))]
    assert tm.scene.findMemberOf(duplicate) == tm.scene.findMemberOf(camera)
    commands.set_camera(camera, viewport)


def test_frame_selection_needs_a_marker_lead(looking):
    _viewport, camera = looking
    tm.scene.deselectAll()
    before = camera["position"]
    run("frameSelection")
    assert camera["position"] == before
    marker = tm.scene.findMembers(tm.scene.getCurrent(), tm.kMarker)[1]
    tm.scene.setSelection([marker])
    run("frameSelection")
    assert camera["position"] != before


class Quadrant:
    def __init__(self, entity):
        self.viewport = entity

    def entity(self):
        return self.viewport

    def getTopLeft(self):
        return t.Vector2(0, 0)

    def getBottomRight(self):
        return t.Vector2(100, 100)


class ViewportPanel:
    """The viewport panel's interface for the operators."""

    def __init__(self, quadrant=None):
        self.quadrant, self.arrangement, self.updates, self.own = quadrant, None, 0, ""

    def hovered_quadrant(self):
        return self.quadrant

    def set_arrangement(self, value):
        self.arrangement = value

    def request_update(self):
        self.updates += 1

    def get_operator(self, mode=None):
        return self.own


@pytest.fixture
def viewport_panel(monkeypatch, looking):
    panel = ViewportPanel(Quadrant(looking[0]))
    monkeypatch.setattr(layout, "find", lambda name: panel if name == "viewport" else {}[name])
    monkeypatch.setattr(layout, "intersect", lambda node: True)
    return panel


def test_dragging_a_camera_onto_a_quadrant_looks_through_it_there(looking, viewport_panel):
    viewport, _camera = looking
    left = tm.scene.findByName("left")
    run("dragEntity", left)
    modal("MOUSEMOVE", "NOTHING")
    modal("MIDDLEMOUSE", "RELEASE")
    assert operator.active() is None and viewport["camera"] == left


def test_dragging_off_the_viewport_cancels(looking):
    viewport, camera = looking
    run("dragEntity", tm.scene.findByName("left"))
    modal("MOUSEMOVE", "NOTHING")
    modal("MIDDLEMOUSE", "RELEASE")
    assert operator.active() is None and viewport["camera"] == camera


def test_wireframe_and_shaded(looking, messages, reports):
    viewport, _camera = looking
    run("wireframe", viewport)
    assert viewport["drawShaded"] is False and messages[-1] == ("Changed rendering mode", "Wireframe")
    run("shaded", viewport)
    assert viewport["drawShaded"] is True and messages[-1] == ("Changed rendering mode", "Shaded")
    run("wireframe")
    assert all(each["drawShaded"] is False for each in tm.scene.findMembers(tm.scene.getCurrent(), tm.kViewport))
    run("shaded")


def test_lighting_model_of_the_active_viewport(looking, viewport_panel, messages):
    viewport, _camera = looking
    before = viewport["lightingModel"]
    run("lightingModelOptions", 2)
    assert viewport["lightingModel"] == 2 and messages == [("Changed lighting model", "Matcap")]
    assert viewport_panel.updates == 1
    viewport["lightingModel"] = before


def test_viewport_arrangements_need_the_viewport_panel(sample, messages):
    run("setViewportArrangement", 3)
    assert messages == []


@pytest.mark.parametrize("name, arrangement", [
    ("setSingleViewportArrangement", ViewportArrangement.kSingle),
    ("setVerticalViewportArrangement", ViewportArrangement.kVertical),
    ("setHorizontalViewportArrangement", ViewportArrangement.kHorizontal),
    ("setTripleLeftViewportArrangement", ViewportArrangement.kTripleLeft),
    ("setTripleRightViewportArrangement", ViewportArrangement.kTripleRight),
    ("setTripleTopViewportArrangement", ViewportArrangement.kTripleTop),
    ("setTripleBottomViewportArrangement", ViewportArrangement.kTripleBottom),
    ("setQuadrupleViewportArrangement", ViewportArrangement.kQuadruple),
])
def test_fixed_viewport_arrangements(viewport_panel, messages, name, arrangement):
    run(name)
    assert viewport_panel.arrangement == arrangement
    assert messages == [("Set viewport arrangement", ("Single", "Vertical", "Horizontal", "Triple Left",
                                                       "Triple Right", "Triple Top", "Triple Bottom",
                                                       "Quadruple")[arrangement])]


def test_display_options_are_written_and_undone(sample, reports):
    before = options.read("drawMarkers")
    run("displayOptions", drawMarkers=0)
    assert options.read("drawMarkers") is False and reports[-1][0] == "Set {'drawMarkers': 0}"
    undo_last()
    assert options.read("drawMarkers") is before


def test_notification_channels_flip_whatever_the_value_given(sample):
    key = "showStatusNotificationChannel"
    before = HOST.getBooleanOption(key, False)
    run("notificationChannelOptions", showStatusNotificationChannel=False)
    assert HOST.getBooleanOption(key, False) is (not before)
    run("notificationChannelOptions", **{key: True})
    assert HOST.getBooleanOption(key, False) is before


def test_outliner_expand_to_each_selected_entity(sample, monkeypatch, reports):
    _solver, markers = sample
    expanded = []
    outliner = types.SimpleNamespace(expand_to=expanded.append)
    monkeypatch.setattr(layout, "find", lambda name: outliner)
    tm.scene.setSelection(markers[:2])
    run("outlinerExpand")
    assert expanded == markers[:2] and reports[-1][0] == "Expanded to %s" % markers[1]


def test_piano_roll_switch_runs_the_viewports_own_operator(viewport_panel, monkeypatch):
    assert run("pianoRollTreeSwitch").name == "pianoRollTreeSwitch"
    before = options.read("showLeftDock")
    viewport_panel.own = "toggleLeftDock"
    run("pianoRollTreeSwitch")
    assert options.read("showLeftDock") is (not before)
    options.write("showLeftDock", before)


# The panels and docks, on the interface built by the first frames (one tree per process: these
# tests run in order on it).

@pytest.fixture(scope="module")
def interface():
    with started(WIDTH, HEIGHT) as io, pytest.MonkeyPatch.context() as patch:
        if io is None:
            pytest.skip("No EGL device")
        # The developers' tabs: the terminal and the graphs.
        patch.setenv("TUMBRA_PYTHON_DEVELOPER", "1")
        settle()
        yield io


def settle(limit=5.0):
    """Frames of the library's draw() until the splitters' ratios stop animating."""
    end = time.monotonic() + limit
    interface_frames.frames(2, draw=main.draw)
    while any(slot.active for slots in splitter.g_transitions.values() for slot in slots):
        assert time.monotonic() < end, "the splitters animated too long"
        interface_frames.frames(draw=main.draw)
    interface_frames.frames(draw=main.draw)


def sizes(name):
    return [round(size, 2) for size in layout.find(name).get_sizes()]


def test_the_left_dock_hotkey_runs_its_operator(interface):
    before = options.read("showLeftDock")
    deliver(window_event("L", ctrl=True))
    assert options.read("showLeftDock") is (not before)
    options.write("showLeftDock", before)
    settle()


@pytest.mark.parametrize("name, option", [
    ("toggleLeftDock", "showLeftDock"),
    ("toggleRightDock", "showRightDock"),
    ("toggleBottomDock", "showBottomDock"),
])
def test_docks_open_and_close(interface, name, option):
    before = options.read(option)
    run(name)
    assert options.read(option) is (not before)
    run(name)
    assert options.read(option) is before


def right_tab():
    dock = layout.find("rightDock")
    return dock.pages[dock.get_index()][0].name()


def test_a_right_dock_tab_switches_an_open_dock_and_closes_it_when_shown(interface):
    run("toggleProperties")
    settle()
    assert right_tab() == "properties" and sizes("mainBody")[2] > 0
    run("toggleHistory")
    settle()
    assert right_tab() == "history" and sizes("mainBody")[2] > 0, "still open"
    picture = pixels("operators", "history_tab", WIDTH, HEIGHT)
    assert picture.at(WIDTH - 10, HEIGHT // 2) != (0, 0, 0), "the dock is drawn"
    # The history tab is the highlighted one.
    assert picture.at(1060, 95) != picture.at(1060, 17)
    run("toggleHistory")
    settle()
    assert sizes("mainBody")[2] == 0


@pytest.mark.parametrize("name, tab", [("toggleHotkeys", "hotkeys"), ("toggleOptions", "options")])
def test_right_dock_tabs_open_a_closed_dock(interface, name, tab):
    run(name)
    settle()
    assert right_tab() == tab and sizes("mainBody")[2] > 0
    run(name)
    settle()
    assert sizes("mainBody")[2] == 0


def test_the_terminal_opens_and_closes_the_bottom_of_the_middle_body(interface):
    run("toggleTerminal")
    assert layout.find("bodyMiddle").get_target_sizes() == [0.60, 0.40]
    dock = layout.find("bottomDock")
    assert dock.pages[dock.get_index()][0].name() == "terminal"
    settle()
    run("toggleTerminal")
    assert layout.find("bodyMiddle").get_target_sizes() == [1.0, 0]
    settle()


@pytest.mark.parametrize("name, panel, dock, option", [
    ("toggleOutliner", "/outliner", "leftDock", "showLeftDock"),
    ("toggleDependencyGraph", "dependencyGraph", "bottomDock", "showBottomDock"),
    ("toggleSceneGraph", "sceneGraph", "bottomDock", "showBottomDock"),
])
def test_panels_of_an_open_dock_are_hidden_and_shown(interface, name, panel, dock, option):
    shown = layout.find(dock)
    shown.set_index(shown.find_tab(layout.find(panel).name()))
    options.write(option, True)
    settle()
    assert layout.find(panel).visible()
    run(name)
    assert not layout.find(panel).visible()
    run(name)
    assert layout.find(panel).visible()
    options.write(option, False)
    settle()


def test_drawn_operators_set_their_cursors(interface):
    seen = []

    def draw():
        for name in ("scrubTimeline", "dragEntity"):
            operator.find(name).draw(None)
            seen.append(imgui.GetMouseCursor())

    interface_frames.frames(1, draw=draw)
    assert seen == [imgui.ImGuiMouseCursor_ResizeEW, imgui.ImGuiMouseCursor_ResizeAll]


def test_rotating_a_shape_draws_the_swept_angle(interface, sample, imgui_io, monkeypatch):
    _solver, markers = sample
    monkeypatch.setattr(layout, "ls", lambda: iter([]))
    tm.setMode(tm.kShapeMode)
    tm.scene.setSelection([markers[2]])
    run("rotateShape")
    rotating = operator.active()
    rotating.origin = lambda: t.Vector2(640, 360)
    press(imgui_io, 0, 740, 360)
    modal("LEFTMOUSE", "PRESS")
    move_to(imgui_io, 640, 460)
    interface_frames.frames(1, draw=lambda: rotating.draw(None))
    picture = pixels("operators", "rotate_shape", WIDTH, HEIGHT)
    operator.cancel()
    assert any(picture.at(700, y) == (0xFF, 0xFF, 0xFF) for y in range(355, 365)), "the line to the click"
    assert any(picture.at(x, 420)[0] > 0xC0 and picture.at(x, 420)[1] < 0x40 for x in range(635, 645)), \
        "the line to the mouse, red"
    red, green, blue = picture.at(670, 390)
    assert red > 0x30 and green == blue == 0, "the swept angle, filled"
    assert picture.at(600, 390) == (0, 0, 0), "nothing beyond it"


def test_the_layout_visualisation_flips(interface):
    before = _["visibility"]["layout"]
    run("toggleLayoutVisualisation")
    assert _["visibility"]["layout"] is (not before)
    run("toggleLayoutVisualisation")
