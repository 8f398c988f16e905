"""tumbra.events: engine events routed to panels, hotkeys, the modal operator and the event bus.

Window events are built in Python and handed to the callables of the handler
list "windowEvent", as the native delivery does.
"""

import io
import logging
import sys
import time

import imgui
import pytest
import tumbra_testing as probe
import tumbrac as tm
from imgui_input import active_item, imgui_io  # noqa: F401 (fixtures)
from window_events import deliver, window_event
from tumbra import _, events, hotkeys, layout, operator
from tumbra.operator import Modifier
from tumbra.types import kHotkey


class Bound:
    """An operator class as the framework registers it."""

    name = "saveAs"
    label = "Save As"
    mode = None
    priority = 1
    while_capture_keyboard = False
    is_internal = False
    is_continuous = True
    options = []


class World:
    """The later parts the routing calls into, recording what reaches them."""

    def __init__(self):
        self.calls = []
        self.bound = {}  # (key string, value) to operator class
        self.modal = None
        self.captured = False
        self.panels = {}

    def find_operator(self, shortcut, value="PRESS", panel=None, mode=None):
        self.calls.append(("find_operator", shortcut, value, panel, mode))
        return self.bound.get((shortcut, value))

    def find(self, path):
        return self.panels[path]

    def finish(self):
        self.calls.append(("finish", self.modal.name))
        self.modal = None


@pytest.fixture
def world(monkeypatch, imgui_io):
    made = World()
    record = made.calls.append
    monkeypatch.setattr(hotkeys, "find_operator", made.find_operator)
    monkeypatch.setattr(operator, "active", lambda: made.modal)
    monkeypatch.setattr(operator, "find", lambda name: name and made.bound.get((name, "class")))
    monkeypatch.setattr(operator, "execute", lambda name: record(("execute", name)))
    monkeypatch.setattr(operator, "immediate_execute", lambda name: record(("immediate_execute", name)))
    monkeypatch.setattr(operator, "finish", made.finish)
    monkeypatch.setattr(operator, "modal", lambda event: record(("modal", event.type)))
    monkeypatch.setattr(operator, "immediate_modal", lambda event: record(("immediate_modal", event.type, event.value)))
    monkeypatch.setattr(layout, "capturing_panel", lambda event: record(("capturing_panel", event.type)) or made.captured)
    monkeypatch.setattr(layout, "find", made.find)
    monkeypatch.setattr(layout, "add_viewport_message",
                        lambda msg, hotkey, timeout=5.0, channel=None: record(("message", msg, hotkey, channel)))
    monkeypatch.setattr(events, "PRESSED_MODAL", None)
    monkeypatch.setitem(_["window"], "currently_hovered", "/mainBody/bodyMiddle/viewport")
    made.io = imgui_io
    return made


def test_install_fills_eight_lists_in_place_without_doubling():
    published = {
        "optionSet": events.on_option_set, "preRender": events.on_pre_render,
        "postRender": events.on_post_render, "rendererInitialised": events.on_renderer_initialised,
        "windowEvent": events.on_window_event, "viewportResized": events.on_window_resized,
        "simulationResumed": events.on_simulation_resumed, "selectionChanged": events.on_selection_changed,
    }
    lists = {name: getattr(tm.handlers, name) for name in published}
    events.install()
    for name, handler in published.items():
        assert getattr(tm.handlers, name) == [handler] and getattr(tm.handlers, name) is lists[name]
    assert tm.handlers.topologyChanged == []


# (key, modifiers held, the key string looked up)
KEY_STRINGS = [
    ("S", {"ctrl": True, "shift": True}, "SHIFT+CTRL+S"),
    ("1", {"alt": True, "shift": True}, "ALT+SHIFT+1"),
    ("Z", {"ctrl": True, "shift": True, "alt": True, "super": True}, "SUPER+ALT+SHIFT+CTRL+Z"),
    ("LEFTMOUSE", {"ctrl": True}, "CTRL+LEFTMOUSE"),
    ("SPACE", {}, "SPACE"),
    ("`", {"super": True}, "SUPER+`"),
]


@pytest.mark.parametrize("key, held, expected", KEY_STRINGS, ids=[k[2] for k in KEY_STRINGS])
def test_an_injected_key_reaches_the_hotkey_lookup_with_its_modifiers(world, key, held, expected):
    device = "MOUSE" if key.endswith("MOUSE") else "KEYBOARD"
    deliver(window_event(key, device=device, **held))
    assert world.calls == [
        ("capturing_panel", key),
        ("find_operator", expected, "PRESS", "/mainBody/bodyMiddle/viewport", tm.getMode()),
        ("immediate_modal", key, "PRESS"),
    ]


def test_a_modifier_is_not_put_in_front_of_its_own_key():
    assert events.key_string(window_event("LEFT_SHIFT", shift=True, ctrl=True)) == "CTRL+LEFT_SHIFT"
    assert events.key_string(window_event("RIGHT_CONTROL", ctrl=True)) == "RIGHT_CONTROL"
    assert events.key_string(window_event("LEFT_SUPER", super=True, alt=True)) == "ALT+LEFT_SUPER"


def test_a_bound_hotkey_runs_its_operator_with_a_viewport_message(world, caplog):
    world.bound[("SHIFT+CTRL+S", "PRESS")] = Bound
    with caplog.at_level(logging.INFO, logger="tumbra.events"):
        deliver(window_event("S", ctrl=True, shift=True))
    assert world.calls[2:] == [
        ("immediate_execute", "saveAs"),
        ("message", "Executed 'Save As'", "SHIFT+CTRL+S", kHotkey),
        ("immediate_modal", "S", "PRESS"),
    ]
    assert "Executing saveAs from hotkey SHIFT+CTRL+S" in caplog.messages
    assert events.PRESSED_MODAL == ("saveAs", "S")


class Internal(Bound):
    name = "scrubTimeline"
    label = None
    is_internal = True


class Unlabelled(Bound):
    name = "scrubTimeline"
    label = None


def test_the_message_uses_the_label_or_the_name_in_title_case_and_internal_operators_send_none(world):
    world.bound[("K", "PRESS")] = Unlabelled
    deliver(window_event("K"))
    assert ("message", "Executed 'Scrub Timeline'", "K", kHotkey) in world.calls
    world.calls.clear()
    world.bound[("K", "PRESS")] = Internal
    deliver(window_event("K"))
    assert ("immediate_execute", "scrubTimeline") in world.calls
    assert not [call for call in world.calls if call[0] == "message"]


class LiveOnly(Bound):
    name = "setKeyframe"
    mode = tm.kShapeMode


class Urgent(Bound):
    name = "drag"
    priority = 2


class WhileTyping(Bound):
    name = "executeScriptEditor"
    while_capture_keyboard = True


# (operator bound to the key, event, modal operator, capture flags, executed, info line)
HOTKEY_RULES = [
    (LiveOnly, window_event("S"), None, {}, False, "Ignoring 'setKeyframe' due to {} != {}"),
    (Bound, window_event("S"), Urgent, {}, False, None),
    (Urgent, window_event("S"), Bound, {}, True, None),
    (Bound, window_event("LEFTMOUSE", device="MOUSE"), None, {"WantCaptureMouse": True}, False,
     "Ignoring 'saveAs', due to hovering a widget"),
    (Bound, window_event("S"), None, {"WantCaptureMouse": True}, True, None),
    (Bound, window_event("S"), None, {"WantCaptureKeyboard": True}, False, None),
    (WhileTyping, window_event("S"), None, {"WantCaptureKeyboard": True}, True, None),
]


RULE_IDS = ["other-mode", "modal-of-higher-priority", "modal-of-lower-priority", "click-over-a-widget",
            "key-over-a-widget", "typing", "typing-allowed"]


@pytest.mark.parametrize("cls, event, modal, flags, executed, line", HOTKEY_RULES, ids=RULE_IDS)
def test_when_a_found_hotkey_is_skipped(world, caplog, cls, event, modal, flags, executed, line):
    world.bound[(event.type, "PRESS")] = cls
    world.modal = modal
    for flag, value in flags.items():
        setattr(world.io, flag, value)
    with caplog.at_level(logging.INFO, logger="tumbra.events"):
        deliver(event)
    assert (("immediate_execute", cls.name) in world.calls) is executed
    if line:
        assert line.format(cls.mode, tm.getMode()) in caplog.messages


def test_the_release_of_the_key_that_started_a_modal_operator_finishes_it(world):
    class Grab(Bound):
        name = "grab"

    world.bound[("G", "PRESS")] = Grab
    deliver(window_event("G"))
    world.modal = Grab
    deliver(window_event("H", value="RELEASE"))
    assert ("finish", "grab") not in world.calls
    deliver(window_event("G", value="RELEASE"))
    assert ("finish", "grab") in world.calls
    assert events.PRESSED_MODAL is None and world.modal is None


def test_a_repeat_reaches_neither_panels_hotkeys_nor_the_modal_operator(world):
    world.modal = Bound
    deliver(window_event("S", value="REPEAT"))
    deliver(window_event("LEFTMOUSE", value="REPEAT", device="MOUSE"))
    assert world.calls == []


def test_a_captured_event_goes_no_further_unless_an_operator_is_modal(world):
    world.captured = True
    deliver(window_event("S"))
    assert world.calls == [("capturing_panel", "S")]
    world.calls.clear()
    world.modal = Bound
    deliver(window_event("S"))
    assert [call[0] for call in world.calls] == ["find_operator", "immediate_modal"]


def test_mouse_moves_and_other_devices_reach_only_the_modal_operator(world):
    deliver(window_event("MOUSEMOVE", value="NOTHING", device="MOUSE"))
    deliver(window_event("S", device="TABLET"))
    assert [call[0] for call in world.calls] == ["capturing_panel", "immediate_modal"] * 2


def test_a_failing_modal_operator_is_printed(world, monkeypatch):
    def broken(event):
        raise ValueError("modal broke")

    monkeypatch.setattr(operator, "immediate_modal", broken)
    monkeypatch.setattr(sys, "stderr", io.StringIO())
    deliver(window_event("S"))
    assert "ValueError: modal broke" in sys.stderr.getvalue()


class Panel:
    def __init__(self, operator_name):
        self.operator_name = operator_name
        self.calls = []

    def get_operator(self):
        return self.operator_name

    def on_activated(self):
        self.calls.append("activated")

    def on_deactivated(self):
        self.calls.append("deactivated")


def test_a_modifier_key_flips_the_focused_operators_options_while_held(world, monkeypatch):
    class Move(Bound):
        name = "move"
        options = [
            {"name": "snap", "modifier": Modifier.kShift, "default": True},
            {"name": "step", "modifier": Modifier.kShift, "default": 2.5},
            {"name": "count", "modifier": Modifier.kShift, "default": 3},
            {"name": "local", "modifier": Modifier.kControl, "default": False},
        ]

    world.bound[("move", "class")] = Move
    world.panels["/mainBody/bodyMiddle/viewport"] = Panel("move")
    monkeypatch.setitem(_["window"], "currently_focused", "/mainBody/bodyMiddle/viewport")
    deliver(window_event("LEFT_SHIFT", shift=True))
    assert [option["default"] for option in Move.options] == [False, -2.5, 3, False]
    assert "find_operator" not in [call[0] for call in world.calls]
    deliver(window_event("RIGHT_SHIFT", value="RELEASE"))
    assert [option["default"] for option in Move.options] == [True, 2.5, 3, False]
    # No focused panel, or one that is not registered: nothing changes.
    monkeypatch.setitem(_["window"], "currently_focused", "/nowhere")
    deliver(window_event("LEFT_CONTROL", ctrl=True))
    assert Move.options[3]["default"] is False


MODIFIER_KEYS = [
    ("LEFT_CONTROL", Modifier.kControl), ("RIGHT_CONTROL", Modifier.kControl),
    ("LEFT_SHIFT", Modifier.kShift), ("RIGHT_SHIFT", Modifier.kShift),
    ("LEFT_ALT", Modifier.kAlt), ("RIGHT_ALT", Modifier.kAlt),
    ("LEFT_SUPER", Modifier.kSuper), ("RIGHT_SUPER", Modifier.kSuper),
    ("S", Modifier.kNone), ("LEFT", Modifier.kNone),
]


@pytest.mark.parametrize("key, modifier", MODIFIER_KEYS)
def test_modifier_keys_map_to_operator_modifiers(key, modifier):
    assert events.window_modifier_to_operator_modifier(key) is modifier


def test_host_playback_drives_clip_recording(world, monkeypatch):
    app = tm.registry.ctx("ApplicationStateComponent")
    monkeypatch.setattr(app, "isRecording", True)
    for value in ("STEP_START", "STEP_FORWARD", "STEP_STOP"):
        deliver(window_event("PLAYBACK", value=value, device="APPLICATION"))
    executed = [call[1] for call in world.calls if call[0] == "execute"]
    assert executed == ["recordClipStart", "recordClipContinue", "recordClipStop"]
    world.modal = Bound
    deliver(window_event("PLAYBACK", value="REWIND", device="APPLICATION"))
    assert ("finish", "saveAs") in world.calls and app.isRecording is False
    # Routing goes on: the modal operator sees the event.
    assert world.calls[-1] == ("immediate_modal", "PLAYBACK", "REWIND")
    world.calls.clear()
    deliver(window_event("PLAYBACK", value="STEP_START", device="APPLICATION"))
    assert "execute" not in [call[0] for call in world.calls]


def test_a_tick_advances_the_bus_and_feeds_a_continuous_modal_operator(world):
    world.modal = Bound
    probe.nextFrame()
    assert world.calls == [("modal", "TICK")]

    class Discrete(Bound):
        is_continuous = False

    world.modal = Discrete
    probe.nextFrame()
    assert world.calls == [("modal", "TICK")]


def test_the_event_bus_delivers_one_frame_later_for_one_frame():
    events.event_bus.dispatch("clipSelected", 4)
    events.event_bus.dispatch("clipSelected", 5)
    events.event_bus.dispatch("refresh")
    assert events.event_bus.listen("clipSelected") is None
    probe.nextFrame()
    assert events.event_bus.listen("clipSelected") == 5 and events.event_bus.listen("refresh") is True
    assert events.event_bus.listen("nobody", default="quiet") == "quiet"
    probe.nextFrame()
    assert events.event_bus.listen("clipSelected") is None


def test_the_pre_render_tooltip(world, monkeypatch):
    monkeypatch.delitem(_, "tooltip", raising=False)
    monkeypatch.setitem(_, "timed_tooltip", ("Saved", time.time() + 60))
    probe.emit("preRender")
    assert _["tooltip"] == "Saved"
    _["timed_tooltip"] = ("Saved", time.time() - 1)
    probe.emit("preRender")
    assert _["timed_tooltip"] == ("", 0)

    class Tipped(Bound):
        @classmethod
        def get_tooltip(cls):
            return "Drag to move"

    world.modal = Tipped
    probe.emit("preRender")
    assert _["tooltip"] == "Drag to move"


def test_selection_changes_reach_the_registered_panels(world, monkeypatch):
    calls = []

    class Listening:
        def refresh(self):
            calls.append("refresh")

        def broken(self):
            raise ValueError("panel broke")

    world.panels.update({"/outliner": Listening(), "/properties": Listening(), "/broken": Listening()})
    monkeypatch.setitem(events.g_weak_callbacks, "selectionChanged", {})
    events.on("selectionChanged", "/outliner", "refresh")
    events.on("selectionChanged", "/gone", "refresh")
    events.on("selectionChanged", "/properties", "noSuchMethod")
    events.on("selectionChanged", "/broken", "broken")
    monkeypatch.setattr(sys, "stderr", io.StringIO())
    solver = tm.scene.create(tm.kSolver, "selected")
    tm.scene.select(solver)  # the engine announces the change
    tm.scene.deselectAll()
    assert calls == ["refresh", "refresh"]
    assert events.g_weak_callbacks["selectionChanged"] == {"/outliner": "refresh"}
    assert "ValueError: panel broke" in sys.stderr.getvalue()
    events.on("selectionChanged", "/outliner", "broken")
    assert events.g_weak_callbacks["selectionChanged"] == {"/outliner": "broken"}


def test_window_activation_reaches_the_panel(world):
    panel = world.panels["/outliner"] = Panel("none")
    events.on_window_activated("/outliner")
    events.on_window_deactivated("/outliner")
    events.on_window_activated("/nowhere")
    assert panel.calls == ["activated", "deactivated"]
    with pytest.raises(AssertionError, match="^7 was not str$"):
        events.on_window_activated(7)


def test_the_interface_scale_is_read_once_the_renderer_starts(monkeypatch):
    host = tm.host.getInterface()
    monkeypatch.setitem(_, "dpiScale", 1.0)
    host.setScalarOption("dpiScale", 1.5)
    try:
        assert _["dpiScale"] == 1.0
        probe.emit("rendererInitialised")
        assert _["dpiScale"] == 1.5
    finally:
        host.setScalarOption("dpiScale", 1.0)


def test_a_resized_viewport_lays_the_interface_out_anew(monkeypatch):
    sizes = []
    monkeypatch.setattr(layout, "recalculate", lambda size=None: sizes.append((size.x, size.y)))
    probe.emit("viewportResized", 640, 480)
    assert sizes == [(640.0, 480.0)]


@pytest.fixture
def notes():
    """Notes of the default simulation clip, by (start, end)."""
    clip = tm.scene.getDefault(tm.types.Default.kSimulationClip)
    made = {}
    for start, end in [(10, 20), (40, 60), (49, 55), (50, 70)]:
        note = tm.scene.create(tm.kNote, "note%d" % start)
        assert tm.scene.assign(note, clip) == tm.kSuccess
        note["start"], note["end"] = start, end
        made[(start, end)] = note
    end = clip["end"]
    yield clip, made
    for note in made.values():
        if tm.scene.valid(note):
            tm.scene.destroy(note)
    clip["end"] = end
    tm.setMode(tm.kPlaybackMode)


def test_resuming_in_performance_mode_cuts_the_notes_after_the_resumed_frame(notes):
    clip, made = notes
    tm.setMode(tm.kPerformanceMode)
    probe.emit("simulationResumed", 80, 50)
    assert [tm.scene.valid(note) for note in made.values()] == [True, True, False, False]
    assert (made[(10, 20)]["end"], made[(40, 60)]["end"]) == (20, 49)
    # The clip ends where the longest kept note ended before it was cut.
    assert clip["end"] == 60


def test_resuming_outside_performance_mode_changes_nothing(notes):
    clip, made = notes
    end = clip["end"]
    probe.emit("simulationResumed", 80, 50)
    assert all(tm.scene.valid(note) for note in made.values())
    assert made[(40, 60)]["end"] == 60 and clip["end"] == end


class Named(tm.host.Interface):
    def __init__(self, name):
        super().__init__()
        self.name = name

    def getName(self):
        return self.name


# (host name, key, an interface item active, the key stays with the library)
CAPTURE = [
    (events.kKeyHostName, "Q", False, False),
    (events.kKeyHostName, "SPACE", False, False),
    (events.kKeyHostName, "W", False, True),
    (events.kKeyHostName, "Q", True, True),
    ("Core", "Q", False, True),
    ("Another Host", "SPACE", False, True),
]


@pytest.mark.parametrize("name, key, item_active, captured", CAPTURE)
def test_which_keys_stay_with_the_library(monkeypatch, request, name, key, item_active, captured):
    if item_active:  # before the host is replaced: starting the renderer asks it for options
        request.getfixturevalue("active_item")
    monkeypatch.setattr(events, "host", Named(name))
    assert imgui.IsAnyItemActive() is item_active
    assert events.should_capture_key(key, True) is captured
