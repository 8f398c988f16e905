"""How engine events reach the script layer: window input goes to panels,
hotkeys and the modal operator; ticks to the event bus and continuous
operators; render begin and end to the deferral queues; selection changes to
the panels that asked for them; option changes to the layout; the end of a
rewind to the cleanup of notes in Performance Mode.

The event bus passes messages between panels with one frame of delay,
whatever their drawing order.
"""

import logging
import time
import traceback

import imgui
import tumbrac as tm

from tumbra import _, hotkeys, layout, operator, scheduling
from tumbra.types import kHotkey
from tumbra.util import nice_name

log = logging.getLogger(__name__)

host = tm.host.getInterface()
APP = tm.registry.ctx("ApplicationStateComponent")

# The name under which a host application announces itself when the keys of
# HOST_KEYS must go on to it rather than stay with the library.
kKeyHostName = "KeyForwardingHost"
HOST_KEYS = ("4", "5", "Q", "T", "Z", "SPACE", "V", "A")

MODIFIERS = (
    "LEFT_CONTROL",
    "RIGHT_CONTROL",
    "LEFT_SHIFT",
    "RIGHT_SHIFT",
    "LEFT_ALT",
    "RIGHT_ALT",
    "LEFT_SUPER",
    "RIGHT_SUPER",
)

# Key strings are built from the right: ctrl goes in front of the key first,
# super last. A modifier is not put in front of its own key.
PREFIXES = (
    ("ctrl", "CTRL+", ("LEFT_CONTROL", "RIGHT_CONTROL")),
    ("shift", "SHIFT+", ("LEFT_SHIFT", "RIGHT_SHIFT")),
    ("alt", "ALT+", ("LEFT_ALT", "RIGHT_ALT")),
    ("super", "SUPER+", ("LEFT_SUPER", "RIGHT_SUPER")),
)

# While recording, what each playback step of the host runs.
RECORDING_OPERATORS = {
    "STEP_START": "recordClipStart",
    "STEP_FORWARD": "recordClipContinue",
    "STEP_STOP": "recordClipStop",
}

# (operator name, key name) of the last operator a hotkey started on "PRESS".
PRESSED_MODAL = None

# Handler name to panel path to the name of the panel's method to call.
g_weak_callbacks = {"selectionChanged": {}}


class EventBus:
    """Messages dispatched during one tick are heard during the next."""

    def __init__(self):
        self.current = {}
        self.pending = {}

    def advance(self):
        self.current = self.pending
        self.pending = {}

    def dispatch(self, event, data=True):
        self.pending[event] = data

    def listen(self, event, default=None):
        return self.current.get(event, default)


event_bus = EventBus()


def install():
    """Fills the engine's handler lists in place, so that a reload never doubles them."""
    handlers = tm.handlers
    handlers.optionSet[:] = [on_option_set]
    handlers.preRender[:] = [on_pre_render]
    handlers.postRender[:] = [on_post_render]
    handlers.rendererInitialised[:] = [on_renderer_initialised]
    handlers.windowEvent[:] = [on_window_event]
    handlers.viewportResized[:] = [on_window_resized]
    handlers.simulationResumed[:] = [on_simulation_resumed]
    handlers.selectionChanged[:] = [on_selection_changed]


def on(handler, panel, callback):
    """Calls the method named `callback` of the panel at path `panel` on each
    `handler` event; a second registration of a panel replaces the first."""
    g_weak_callbacks[handler][panel] = callback


def on_option_set(name):
    layout.on_option_set(name)


def on_selection_changed():
    """Calls the registered panel methods; a missing or failing one is unregistered."""
    callbacks = g_weak_callbacks["selectionChanged"]
    for path, method in list(callbacks.items()):
        try:
            callback = getattr(layout.find(path), method)
        except (KeyError, AttributeError):
            # The panel is gone or no longer has the method.
            callbacks.pop(path, None)
            continue
        try:
            callback()
        except Exception:
            traceback.print_exc()
            callbacks.pop(path, None)


def on_renderer_initialised():
    # Kept so that drawing code does not ask the host every frame.
    _["dpiScale"] = host.getScalarOption("dpiScale", 1.0)


def on_window_resized(event):
    layout.recalculate(imgui.ImVec2(event.width, event.height))


def on_simulation_resumed(before, after):
    """In Performance Mode, once the solver resumes at frame `after`: notes
    from `after - 1` on are destroyed, the others end before `after`."""
    if tm.getMode() != tm.kPerformanceMode:
        return
    clip = tm.scene.getDefault(tm.types.Default.kSimulationClip)
    last = 0
    for note in tm.scene.findMembers(clip, tm.kNote):
        start, end = note["start"], note["end"]
        if start >= after - 1:
            tm.scene.destroy(note)
            continue
        if end >= after:
            note["end"] = after - 1
        last = max(last, end)
    if last != clip["end"]:
        clip["end"] = last


def on_tick():
    event_bus.advance()
    operator.set_context_dirty()
    modal = operator.active()
    if modal is not None and modal.is_continuous:
        event = tm.types.WindowEvent()
        event.type = "TICK"
        operator.modal(event)


def on_window_event(event):
    log.debug("on_window_event(%s, %s)", event.type, event.value)
    if event.value == "REPEAT":
        return
    if event.device == "APPLICATION":
        on_application_event(event)
    if operator.active() is None and layout.capturing_panel(event):
        return
    if event.device in ("MOUSE", "KEYBOARD") and event.type != "MOUSEMOVE":
        if event.type in MODIFIERS:
            on_modifier_pressed(event)
        else:
            on_hotkey(event)
    try:
        operator.immediate_modal(event)
    except Exception:
        traceback.print_exc()


def on_application_event(event):
    if event.type == "PLAYBACK":
        on_playback_event(event)


def on_playback_event(event):
    if APP.isRecording and event.value in RECORDING_OPERATORS:
        operator.execute(RECORDING_OPERATORS[event.value])
    if event.value == "REWIND":
        operator.finish()
        APP.isRecording = False


def window_modifier_to_operator_modifier(mod):
    """The operator modifier of a modifier key's name ("LEFT_SHIFT" gives kShift)."""
    kinds = {
        "CONTROL": operator.Modifier.kControl,
        "SHIFT": operator.Modifier.kShift,
        "SUPER": operator.Modifier.kSuper,
        "ALT": operator.Modifier.kAlt,
    }
    if mod not in MODIFIERS:
        return operator.Modifier.kNone
    return kinds[mod.partition("_")[2]]


def find_panel(path):
    """The panel at a path, or None."""
    try:
        return layout.find(path)
    except KeyError:
        return None


def on_modifier_pressed(event):
    """Flips the options of the focused panel's operator that the modifier
    controls; runs on press and on release, so that letting go undoes it."""
    path = layout.currently_focused()
    panel = find_panel(path) if path else None
    if panel is None:
        return
    cls = operator.find(panel.get_operator())
    if cls is None:
        return
    modifier = window_modifier_to_operator_modifier(event.type)
    for option in cls.options:
        if option.get("modifier") != modifier:
            continue
        default = option["default"]
        if isinstance(default, bool):
            option["default"] = not default
        elif isinstance(default, float):
            option["default"] = -default


def key_string(event):
    """The event's key prefixed by its held modifiers: "SHIFT+CTRL+S"."""
    key = event.type
    for flag, prefix, own_keys in PREFIXES:
        if getattr(event, flag) and event.type not in own_keys:
            key = prefix + key
    return key


def on_hotkey(event):
    global PRESSED_MODAL
    key = key_string(event)
    modal = operator.active()
    if event.value == "RELEASE" and modal is not None and PRESSED_MODAL is not None:
        if (modal.name, event.type) == PRESSED_MODAL:
            PRESSED_MODAL = None
            operator.finish()
    mode = tm.getMode()
    cls = hotkeys.find_operator(key, event.value, layout.currently_hovered(), mode)
    if cls is None:
        return
    modal = operator.active()
    if modal is not None and modal.priority > cls.priority:
        return
    if cls.mode is not None and cls.mode != mode:
        log.info("Ignoring '%s' due to %s != %s", cls.name, cls.mode, mode)
        return
    io = imgui.GetIO()
    if event.type == "LEFTMOUSE" and io.WantCaptureMouse:
        log.info("Ignoring '%s', due to hovering a widget", cls.name)
        return
    if io.WantCaptureKeyboard and not cls.while_capture_keyboard:
        return
    if event.value == "PRESS":
        PRESSED_MODAL = (cls.name, event.type)
    log.info("Executing %s from hotkey %s", cls.name, key)
    operator.immediate_execute(cls.name)
    if not cls.is_internal:
        layout.add_viewport_message("Executed '%s'" % (cls.label or nice_name(cls.name)), key, channel=kHotkey)


def on_pre_render():
    """Shows a timed tooltip until it expires, else the modal operator's; then
    runs the pre-render queue."""
    text, expiry = _.get("timed_tooltip") or ("", 0)
    if text:
        if expiry > time.time():
            _["tooltip"] = text
        else:
            _["timed_tooltip"] = ("", 0)
    else:
        modal = operator.active()
        tooltip = modal.get_tooltip() if modal is not None else ""
        if tooltip:
            _["tooltip"] = tooltip
    scheduling.flush_deferred(scheduling.kPreRender)


def on_post_render():
    scheduling.flush_deferred(scheduling.kPostRender)


def on_key_press(key):
    pass


def on_window_entered(name):
    pass


def on_window_exited(name):
    pass


def on_window_activated(name):
    assert isinstance(name, str), "%s was not str" % name
    panel = find_panel(name)
    if panel is not None:
        panel.on_activated()


def on_window_deactivated(name):
    assert isinstance(name, str), "%s was not str" % name
    panel = find_panel(name)
    if panel is not None:
        panel.on_deactivated()


def should_capture_key(key, pressed):
    """Whether a key stays with the library (True) or goes on to the host."""
    if host.getName() != kKeyHostName:
        return True
    if imgui.IsAnyItemActive():
        return True
    return key not in HOST_KEYS
