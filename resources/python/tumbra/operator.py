"""The operator framework: every user action is a registered operator class,
instantiated once per invocation with its options and a fresh context.

The framework interprets the state an operator returns, keeps at most one
modal operator alive and feeds it window events and ticks, commits finished
undoable operators to their scene's undo queue and asks the panels an
operator affects to refresh. It draws nothing itself, so that operators also
run headless.
"""

import contextlib
import dataclasses
import enum
import logging
import os
import sys
import time
import traceback

import imgui
import tumbrac as tm

import shared
import tracy
from tumbra import _, layout, undo, util
from tumbra.scheduling import deferred, kPostRender

log = logging.getLogger(__name__)

host = tm.host.getInterface()

# Levels for `report`.
INFO = logging.INFO
DEBUG = logging.DEBUG
WARNING = logging.WARNING
ERROR = logging.ERROR
CRITICAL = logging.CRITICAL

# How long a reported message shows as the tooltip, s.
REPORT_SECONDS = 2.0

BUTTONS = ("LEFTMOUSE", "RIGHTMOUSE", "MIDDLEMOUSE")
WHEEL = ("WHEELUPMOUSE", "WHEELDOWNMOUSE")


class Modifier(enum.IntEnum):
    """Which modifier key flips an option of an operator while it is held."""

    kNone = 0
    kControl = 1
    kAlt = 2
    kShift = 3
    kSuper = 4


# Operator name to class, in registration order; an unregistered operator
# keeps its slot with None, so that registering it again keeps its place.
g_registered_operators = {}
# Class name to the modification time of its module's file, while hot reload is on.
g_registered_operator_timestamps = {}
g_state = {
    # Name of the operator whose execute() is running.
    "runningOperator": None,
    # The active modal instance.
    "modalOperator": None,
}


def hot_reload():
    return bool(os.environ.get("TUMBRA_PYTHON_HOTRELOAD"))


def _option(kind, name, default, extra, keys):
    record = {
        "name": name,
        "label": name,
        "description": "",
        "optional": False,
        "required": False,
        "modifier": Modifier.kNone,
        "hidden": False,
        "default": default,
        "type": kind,
    }
    record.update(extra)
    record.update(keys)
    return record


def BooleanOption(name, default=False, **keys):
    return _option("Boolean", name, default, {}, keys)


def IntegerOption(name, default=0, **keys):
    return _option("Integer", name, default, {"min": 0, "max": 10}, keys)


def GenericOption(name, default=None, **keys):
    return _option("Generic", name, default, {}, keys)


def StringOption(name, default="", **keys):
    return _option("String", name, default, {}, keys)


def ScalarOption(name, default=0.0, **keys):
    return _option("Scalar", name, default, {"min": 0.0, "max": 1.0}, keys)


def EnumOption(name, default=0, **keys):
    return _option("Enum", name, default, {"items": ()}, keys)


def EntityOption(name, default=None, **keys):
    return _option("Entity", name, tm.registry.null if default is None else default, {}, keys)


def null_entity():
    return tm.registry.null


@dataclasses.dataclass
class Context:
    """Where an operator runs, built fresh for every execution."""

    scene: object = dataclasses.field(default_factory=null_entity)
    viewport: object = dataclasses.field(default_factory=null_entity)
    camera: object = dataclasses.field(default_factory=null_entity)


class Operator:
    """The base class of every user action."""

    # Return states.
    Cancelled = 0
    Finished = 1
    RunningModal = 2
    Passthrough = 3
    # Declared for interface elements; executing it is an error.
    Interface = 4

    name = ""
    label = None
    icon = None
    panel = None
    mode = None
    context = None
    priority = 1
    drag_threshold = shared.px(2)
    affects = []
    is_internal = False
    is_undoable = False
    is_drawable = False
    is_capturing_mouse = False
    is_tool = False
    is_global = False
    is_dragging = False
    is_pressed = False
    is_persistent = False
    is_transient = False
    is_continuous = True
    is_measured = False
    while_capture_keyboard = False
    options = []

    _tooltip = ""

    def __init__(self, *args, **kwargs):
        self.args = args
        self.kwargs = kwargs
        self.start_time = 0.0  # performance counter, s
        self.end_time = 0.0

    def __str__(self):
        return self.label or util.nice_name(self.name)

    def __repr__(self):
        pairs = ", ".join("%s=%s" % item for item in self.parse_options().items())
        return "%s(%s)" % (self.name, pairs)

    def execute(self, context):
        return self.Finished

    def modal(self, context, event):
        """Turns mouse input into the press, drag, release and scroll hooks."""
        if event.type in BUTTONS:
            if event.value == "PRESS":
                self.is_pressed = True
                return self.on_press(context, event)
            if event.value == "RELEASE":
                self.is_pressed = False
                if self.is_dragging:
                    self.on_drag_end(context, event)
                self.is_dragging = False
                return self.on_release(context, event)
        elif event.type in WHEEL:
            return self.on_scroll(context, event)
        elif event.type == "MOUSEMOVE" and self.is_pressed:
            if any(imgui.IsMouseDragging(button, self.drag_threshold) for button in range(3)):
                if self.is_dragging:
                    self.on_drag(context, event)
                else:
                    self.on_drag_begin(context, event)
                    self.is_dragging = True
        elif event.type == "TICK":
            self.on_tick(context, event)
        return self.RunningModal

    def undo(self):
        pass

    def redo(self):
        pass

    def on_tick(self, context, event):
        pass

    def on_press(self, context, event):
        return self.Passthrough

    def on_drag_begin(self, context, event):
        pass

    def on_drag(self, context, event):
        pass

    def on_drag_end(self, context, event):
        pass

    def on_release(self, context, event):
        return self.Finished

    def on_scroll(self, context, event):
        return self.Finished

    def on_finished(self, context):
        pass

    def on_cancelled(self, context):
        pass

    def on_destroyed(self):
        """Called when its undone batch is discarded: where entities it made are destroyed."""

    @classmethod
    def draw(cls, node):
        pass

    def parse_options(self):
        """The options of this invocation: positional arguments in declaration
        order, then keywords (also those naming no option), then defaults."""
        records = type(self).options
        if len(self.args) > len(records):
            raise TypeError(
                "'%s' takes %d positional options but %d were given" % (self.name, len(records), len(self.args))
            )
        given = {record["name"]: value for record, value in zip(records, self.args)}
        given.update(self.kwargs)
        missing = [record["name"] for record in records if record["required"] and record["name"] not in given]
        if missing:
            raise ValueError("'%s' is a required option" % ",".join(missing))
        parsed = {}
        for record in records:
            record["original"] = record["default"]
            key = record["name"]
            if key in given:
                parsed[key] = given[key]
            elif not record["optional"] or "value" in record:
                parsed[key] = record["default"]
        for key, value in given.items():
            parsed.setdefault(key, value)
        return parsed

    @classmethod
    def set_tooltip(cls, text):
        cls._tooltip = text

    @classmethod
    def get_tooltip(cls):
        """The class tooltip, else the first line of the class's docstring."""
        if cls._tooltip:
            return cls._tooltip
        doc = (cls.__doc__ or "").strip()
        return doc.splitlines()[0] if doc else ""

    @classmethod
    def report(cls, msg, level=INFO):
        """Sends the message to the host's log and shows it for two seconds."""
        assert isinstance(msg, str), "%s was not of type str" % msg
        host.message(msg, util.python_to_core_level(level))
        _["timed_tooltip"] = (msg, time.time() + REPORT_SECONDS)


def install():
    util.register_all("tumbra.operators")


def uninstall():
    pass


def register(cls):
    assert g_registered_operators.get(cls.name) is None, "%s (%s) already registered" % (cls.name, cls)
    g_registered_operators[cls.name] = cls
    filename = getattr(sys.modules.get(cls.__module__), "__file__", None)
    if hot_reload() and filename:
        g_registered_operator_timestamps[cls.__name__] = os.path.getmtime(filename)


def unregister(cls):
    assert g_registered_operators.get(cls.name) is not None, "%s not registered" % cls.name
    g_registered_operators[cls.name] = None


@contextlib.contextmanager
def registered(*classes):
    """Registers the classes for the block; unregisters them on leaving, also after an error."""
    done = []
    try:
        for cls in classes:
            register(cls)
            done.append(cls)
        yield
    finally:
        for cls in done:
            unregister(cls)


def find(name):
    return g_registered_operators.get(name)


def ls():
    return [cls for cls in g_registered_operators.values() if cls is not None]


def active():
    """The active modal operator, or None."""
    return g_state["modalOperator"]


def last_operator():
    """The last instance that returned a state other than Passthrough."""
    return _.get("last_operator")


@tracy.zone("operator.get_context")
def get_context():
    """The current scene, its active viewport and that viewport's camera."""
    scene = tm.scene.getCurrent()
    context = Context(scene=scene)
    viewport = scene["activeViewport"]
    if tm.registry.valid(viewport):
        context.viewport = viewport
        context.camera = viewport["camera"]
    return context


def registered_class(op_name):
    cls = find(op_name)
    if cls is None:
        raise RuntimeError("Could not find operator '%s'" % op_name)
    return cls


def option_record(cls, option):
    return next((record for record in cls.options if record["name"] == option), None)


def get_option(op_name, option):
    """The current default of an option, or None when the operator has no such option."""
    record = option_record(registered_class(op_name), option)
    return None if record is None else record["default"]


def set_option(op_name, option, value):
    """Sets the default of an option for every later invocation."""
    cls = registered_class(op_name)
    record = option_record(cls, option)
    if record is None:
        raise KeyError("'%s' has no option '%s'" % (op_name, option))
    old = record["default"]
    assert isinstance(value, type(old)), "%s != %s" % (type(value), type(old))
    record["default"] = value


@deferred(kPostRender)
def execute(name, /, *args, **kwargs):
    """Runs an operator; while the engine is busy it runs after the frame. The name is
    positional only, so that an option may be called `name` (as that of `setAttr`)."""
    immediate_execute(name, *args, **kwargs)


@deferred(kPostRender)
def modal(event):
    """Feeds the active modal operator; while the engine is busy, after the frame."""
    immediate_modal(event)


def report_time(op):
    op.end_time = time.perf_counter()
    if op.is_measured:
        op.report("Time taken for op '%s': %.2f ms" % (op.name, (op.end_time - op.start_time) * 1000.0))


def wants_undo(op):
    """Undoable, and not run with the keyword `undoable` false."""
    return op.is_undoable and op.kwargs.get("undoable", True)


def immediate_execute(name, /, *args, **kwargs):
    """Runs an operator now."""
    assert isinstance(name, str), "'%s' was not the name of an operator" % name
    if hot_reload() and find(name) is not None:
        shared.auto_reload(find(name), g_registered_operator_timestamps)
    cls = find(name)
    if cls is None:
        raise TypeError("Operator '%s' could not be found" % name)
    mode = tm.getMode()
    if cls.mode is not None and cls.mode != mode:
        log.debug("Ignoring %s due to %s != %s", name, cls.mode, mode)
        return
    nested = g_state["runningOperator"] is not None
    g_state["runningOperator"] = name
    error = None
    try:
        op = cls(*args, **kwargs)
        op.start_time = time.perf_counter()
        op.context = get_context()
        try:
            state = op.execute(op.context)
        except Exception:
            traceback.print_exc()
        else:
            error = conclude(op, state, nested)
    finally:
        if not nested:
            g_state["runningOperator"] = None
    layout.notify(*cls.affects)
    if error is not None:
        raise error


def conclude(op, state, nested):
    """Acts on the state an execute() returned; the error to raise for an invalid one."""
    context = op.context
    error = None
    if state == Operator.Finished:
        op.on_finished(context)
        if wants_undo(op) and not nested and active() is None:
            undo.get_queue(context.scene).commit(op)
        report_time(op)
    elif state == Operator.Cancelled:
        op.on_cancelled(context)
    elif state == Operator.RunningModal:
        _["interrupted_modal"] = None
        previous = active()
        if previous is not None:
            previous.on_cancelled(context)
            _["interrupted_modal"] = previous
        g_state["modalOperator"] = op
    elif state != Operator.Passthrough:
        error = ValueError("'%s' did not return a valid operating mode: %s" % (op.name, state))
    if state != Operator.Passthrough:
        _["last_operator"] = op
    tm.registry.ctx("UiInvalidation").bump(tm.UiChange.Execution)
    return error


def finished(op):
    """Calls on_finished of a modal operator and, when it succeeds, commits it
    to the current scene's undo queue if it wants undo."""
    try:
        op.on_finished(op.context)
    except Exception:
        traceback.print_exc()
        return
    if wants_undo(op):
        undo.get_queue(tm.scene.getCurrent()).commit(op)


def cancelled(op):
    try:
        op.on_cancelled(op.context)
    except Exception:
        traceback.print_exc()


def immediate_modal(event):
    """Feeds the active modal operator now; a state other than RunningModal
    or Passthrough ends it."""
    op = active()
    if op is None:
        return
    if imgui.GetIO().WantCaptureMouse and not (op.is_global or op.is_dragging):
        return
    try:
        state = op.modal(op.context, event)
    except Exception:
        traceback.print_exc()
        state = Operator.Cancelled
    if state == Operator.Finished:
        finished(op)
        report_time(op)
    elif state == Operator.Cancelled:
        cancelled(op)
    if state in (Operator.Passthrough, Operator.RunningModal):
        return
    layout.notify(*op.affects)
    g_state["modalOperator"] = None
    interrupted = _.get("interrupted_modal")
    if state == Operator.Finished and op.is_transient and interrupted is not None:
        g_state["modalOperator"] = interrupted


def cancel():
    """Ends the active modal operator as cancelled."""
    op = active()
    if op is not None and not op.is_persistent:
        cancelled(op)
    g_state["modalOperator"] = None


def finish():
    """Ends the active modal operator as finished."""
    op = active()
    if op is not None and not op.is_persistent:
        finished(op)
    g_state["modalOperator"] = None


def set_context_dirty():
    pass


def update_context():
    pass
